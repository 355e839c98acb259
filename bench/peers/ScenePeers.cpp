// Scene loading against its floor, a parser that only reads the file: a generated file of
// 10,000 objects, and the game's own three scenes (read, built into objects, torn down again).
#include <simdjson.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "peers/PeerTiming.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/SceneFile.h"
#include "platform/store/KeyValueStore.h"
#include "workloads/SceneTexts.h"

namespace railhead {
namespace {

using peers::compare;
using peers::require;
using peers::row;

// The objects a parse finds at the top of the file: both sides must have read it all.
size_t topLevelObjects(simdjson::dom::parser& parser, const simdjson::padded_string& text) {
  simdjson::dom::element root;
  if (parser.parse(text).get(root) != simdjson::SUCCESS) return 0;
  return root["objects"].get_array().size();
}

// simdjson as its documentation reads a file: padded_string::load (the file from disk into a
// padded buffer), then parse. Ours reads the same file from disk as well.
size_t readAndParse(simdjson::dom::parser& parser, const std::string& path) {
  simdjson::padded_string text;
  if (simdjson::padded_string::load(path).get(text) != simdjson::SUCCESS) return 0;
  return topLevelObjects(parser, text);
}

void generatedFile() {
  const std::string path = (std::filesystem::temp_directory_path() / "railhead-peers-10k.json").string();
  {
    std::ofstream out(path, std::ios::binary);
    out << bench::sceneOf(10000);
  }
  const auto bytes = std::filesystem::file_size(path);
  KeyValueStore store;
  Engine engine(store);
  engine.setSceneBuilder(0, SceneFile::builder(path));
  auto oursLoad = [&] {
    engine.loadScene(0);
    engine.switchInPending();
  };
  simdjson::dom::parser parser;
  size_t parsedObjects = 0;
  auto parseOnly = [&] { parsedObjects = readAndParse(parser, path); };
  oursLoad();
  parseOnly();
  require(engine.scene() && engine.scene()->objects().size() == 10000 && parsedObjects == 1000,
          "both read the whole file");
  row("scene file of 10,000 objects (" + std::to_string(bytes / 1024) + " KB), loaded", "simdjson read + parse",
      compare(oursLoad, parseOnly, 5, 9),
      "both read the same file from disk; ours parses it, builds every object and component and switches the "
      "scene in (tearing down the one before it, inside the timing); simdjson parses it into its DOM "
      "(padded_string::load, then parse with one reused parser)");
  std::filesystem::remove(path);
}

void gameScene(const char* file) {
  const std::string path = std::string(RAILHEAD_SOURCE_DIR) + "/assets/scenes/" + file;
  KeyValueStore store;
  Engine engine(store);
  std::string error;
  size_t builtRoots = 0;
  auto oursBuild = [&] {
    Scene scene(engine, 0, file);
    if (!SceneFile::build(scene, path, error)) require(false, error.c_str());
    builtRoots = scene.roots().size();
  };
  simdjson::dom::parser parser;
  size_t parsedObjects = 0;
  auto parseOnly = [&] { parsedObjects = readAndParse(parser, path); };
  oursBuild();
  parseOnly();
  require(builtRoots > 0 && builtRoots == parsedObjects, "both read every object of the file");
  row(std::string("game scene ") + file + " (" + std::to_string(std::filesystem::file_size(path) / 1024) +
          " KB), built",
      "simdjson read + parse", compare(oursBuild, parseOnly, 20, 9),
      "both read the same file from disk; ours parses it, builds every object and component and tears the "
      "scene down again, inside the timing; simdjson parses it into its DOM (padded_string::load, then parse "
      "with one reused parser)");
}

}  // namespace
}  // namespace railhead

int main() {
  railhead::Log::setConsoleEcho(false);
  railhead::generatedFile();
  for (const char* file : {"menu.json", "driving.json", "tm.json"}) railhead::gameScene(file);
}
