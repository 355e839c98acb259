// Reading a scene file of many objects into a scene and switching it in.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/scene/Engine.h"
#include "platform/base/Log.h"
#include "platform/scenefile/Registry.h"
#include "platform/scenefile/SceneFile.h"
#include "platform/store/KeyValueStore.h"

namespace railhead {
namespace {

struct Sleeper final : Component {
  int level = 0;
  float speed = 0.0f;
  std::string caption;
  GameObject* next = nullptr;
};

RAILHEAD_COMPONENT(Sleeper) {
  c.field("level", &Sleeper::level)
      .field("speed", &Sleeper::speed)
      .field("caption", &Sleeper::caption)
      .field("next", &Sleeper::next);
}

// count objects in groups of ten, a root with an id and nine pieces: names, transforms, a tag,
// one component with a number, a float, a text and a reference to a sibling or the next group.
std::string sceneOf(int count) {
  std::string text = "{\"objects\": [";
  for (int g = 0; g < count / 10; ++g) {
    text += (g ? ",\n" : "\n") + std::string("{\"name\": \"Group") + std::to_string(g) + "\", \"id\": \"g" +
            std::to_string(g) + "\", \"position\": [1, 2, 3], \"children\": [";
    for (int i = 0; i < 9; ++i) {
      // The last piece of a group leads on to the next group, by id.
      std::string next = i < 8 ? "\"../Piece" + std::to_string(i + 1) + "\"" : "\"#g" + std::to_string((g + 1) % (count / 10)) + "\"";
      text += (i ? ", " : "") + std::string("{\"name\": \"Piece") + std::to_string(i) +
              "\", \"tag\": \"Track\", \"position\": [" + std::to_string(i) +
              ", 0, 0.5], \"rotation\": [0, 90, 0], \"components\": [{\"type\": \"Sleeper\", \"level\": " +
              std::to_string(i) + ", \"speed\": 1.5, \"caption\": \"piece\", \"next\": " + next + "}]}";
    }
    text += "]}";
  }
  return text + "]}";
}

void BM_LoadSceneFile(benchmark::State& state) {
  const std::string text = sceneOf(static_cast<int>(state.range(0)));
  Log::setConsoleEcho(false);
  KeyValueStore store;
  Engine engine(store);
  engine.setSceneBuilder(0, [&text](Scene& s, std::string& error) {
    return SceneFile::buildFromText(s, text, "bench.json", error);
  });
  for (auto _ : state) {
    engine.loadScene(0);
    engine.switchInPending();
    if (!engine.scene() || engine.scene()->objects().size() != static_cast<size_t>(state.range(0)))
      state.SkipWithError("the scene did not load whole");
  }
  state.SetLabel(std::to_string(text.size() / 1024) + " KiB of JSON");
}
BENCHMARK(BM_LoadSceneFile)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace railhead
