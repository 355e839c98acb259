// Scene loading against its floor, a parser that only reads the text: a generated file of
// 10,000 objects, and the game's own three scenes (read, built into objects, torn down again).
#include <simdjson.h>

#include <fstream>
#include <sstream>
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

void generatedFile() {
  const std::string text = bench::sceneOf(10000);
  KeyValueStore store;
  Engine engine(store);
  engine.setSceneBuilder(0, [&text](Scene& s, std::string& error) {
    return SceneFile::buildFromText(s, text, "bench.json", error);
  });
  auto oursLoad = [&] {
    engine.loadScene(0);
    engine.switchInPending();
  };
  simdjson::dom::parser parser;
  simdjson::padded_string padded(text);
  size_t parsedObjects = 0;
  auto parseOnly = [&] { parsedObjects = topLevelObjects(parser, padded); };
  oursLoad();
  parseOnly();
  require(engine.scene() && engine.scene()->objects().size() == 10000 && parsedObjects == 1000,
          "both read the whole file");
  row("scene file of 10,000 objects (1.7 MB), loaded", "simdjson parse only", compare(oursLoad, parseOnly, 5, 9));
}

void gameScene(const char* file) {
  const std::string path = std::string(RAILHEAD_SOURCE_DIR) + "/assets/scenes/" + file;
  std::ifstream in(path, std::ios::binary);
  std::stringstream whole;
  whole << in.rdbuf();
  const std::string text = whole.str();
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
  auto parseOnly = [&] {
    simdjson::padded_string padded(text);  // ours reads the file into memory too
    parsedObjects = topLevelObjects(parser, padded);
  };
  oursBuild();
  parseOnly();
  require(builtRoots > 0 && builtRoots == parsedObjects, "both read every object of the file");
  row(std::string("game scene ") + file + " (" + std::to_string(text.size() / 1024) + " KB), built",
      "simdjson parse only", compare(oursBuild, parseOnly, 20, 9));
}

}  // namespace
}  // namespace railhead

int main() {
  railhead::Log::setConsoleEcho(false);
  railhead::generatedFile();
  for (const char* file : {"menu.json", "driving.json", "tm.json"}) railhead::gameScene(file);
}
