// Reading a scene file of many objects into a scene and switching it in.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/scene/Engine.h"
#include "platform/base/Log.h"
#include "platform/scenefile/SceneDocument.h"
#include "platform/scenefile/SceneFile.h"
#include "platform/store/KeyValueStore.h"
#include "workloads/SceneTexts.h"

namespace railhead {
namespace {

using bench::sceneOf;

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
// 1k, 10k and 100k objects: a load should grow with the file, no faster.
BENCHMARK(BM_LoadSceneFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The game's own scenes (0 menu, 1 driving, 2 TM) read into objects, before they go live.
void BM_BuildGameScene(benchmark::State& state) {
  static const char* const kFiles[] = {"menu.json", "driving.json", "tm.json"};
  const std::string path = std::string(RAILHEAD_SOURCE_DIR) + "/assets/scenes/" + kFiles[state.range(0)];
  Log::setConsoleEcho(false);
  KeyValueStore store;
  Engine engine(store);
  std::string error;
  for (auto _ : state) {
    Scene scene(engine, static_cast<int>(state.range(0)), "bench");
    if (!SceneFile::build(scene, path, error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(scene.objects().size());
  }
  state.SetLabel(kFiles[state.range(0)]);
}
BENCHMARK(BM_BuildGameScene)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Reading the same text and nothing else: what a load costs before it builds anything.
void BM_ParseSceneText(benchmark::State& state) {
  const std::string text = sceneOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    SceneDocument doc;
    if (!doc.parse(text)) state.SkipWithError("the text did not parse");
    benchmark::DoNotOptimize(doc.root());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseSceneText)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace railhead
