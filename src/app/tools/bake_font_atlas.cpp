// railhead-bake-font-atlas OUT.atlas: bakes the distance-field atlas of the game's fonts once,
// at build time, so that no start-up (the window's, the page's) pays for it. Beside it,
// OUT.atlas.faces names the font files it was baked from, one a line: the glyphs of those
// fonts ship in the atlas, so the notices check (scripts/check-notices) reads it.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "render/FontAtlas.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: railhead-bake-font-atlas OUT.atlas\n");
    return 2;
  }
  railhead::FontSources sources = railhead::FontSources::findInstalled();
  sources.baked.clear();  // this is what makes it
  railhead::FontAtlas atlas;
  std::string error;
  if (!atlas.build(sources, error)) {
    std::fprintf(stderr, "railhead-bake-font-atlas: %s\n", error.c_str());
    return 1;
  }
  if (!error.empty()) std::fprintf(stderr, "railhead-bake-font-atlas: warning: %s\n", error.c_str());
  if (!atlas.save(argv[1], error)) {
    std::fprintf(stderr, "railhead-bake-font-atlas: %s\n", error.c_str());
    return 1;
  }
  std::ofstream faces(std::string(argv[1]) + ".faces");
  for (const std::string& face : {sources.regular, sources.bold, sources.icons})
    if (std::filesystem::exists(face)) faces << face << "\n";
  if (!faces.flush()) {
    std::fprintf(stderr, "railhead-bake-font-atlas: cannot write %s.faces\n", argv[1]);
    return 1;
  }
  return 0;
}
