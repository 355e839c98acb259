// The main menu's costs: one idle frame of the shipped menu scene with the advertising layer
// polling its flags, loading the menu (build, set-up, first frame), and the layer's poll alone.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/scene/Engine.h"
#include "platform/base/Log.h"
#include "platform/scenefile/SceneFile.h"
#include "platform/services/AdsLayer.h"
#include "platform/services/DailyRewards.h"
#include "platform/services/SimulatedAdPresenter.h"
#include "platform/services/TimedRewards.h"
#include "platform/store/KeyValueStore.h"
#include "platform/tween/TweenSystem.h"
#include "state/RewardTables.h"

namespace railhead {
namespace {

// Each benchmark builds its own MenuRun, whose engine runs the tweens and the advertising layer as
// systems. They time a settled frame, a load with its first frame, or the layer's endFrame by
// itself. A frame must follow loadScene, because it switches the new scene in.
constexpr double kFrame = 1.0 / 60.0;

struct MenuRun {
  MenuRun() {
    Log::setConsoleEcho(false);
    engine.addSystem(tweens);
    engine.addSystem(ads);
    engine.setSceneBuilder(0, SceneFile::builder(RAILHEAD_SOURCE_DIR "/assets/scenes/menu.json"));
  }
  // Order matters here: store and clock come before the rewards constructed from them, and engine
  // comes last so that it is destroyed first, while the systems added to it still exist.
  KeyValueStore store;
  ManualRewardClock clock;
  DailyRewards daily{store, clock, dailyPrizes()};
  TimedRewards timed{store, clock, timedPrize()};
  TweenSystem tweens;
  AdsLayer ads{std::make_unique<SimulatedAdPresenter>()};
  Engine engine{store};
};

void BM_IdleMenuFrame(benchmark::State& state) {
  MenuRun run;
  run.engine.loadScene(0);
  // Ten untimed frames keep the switch-in and start-up work out of the idle figure.
  for (int i = 0; i < 10; ++i) run.engine.frame(kFrame);
  for (auto _ : state) run.engine.frame(kFrame);
}
BENCHMARK(BM_IdleMenuFrame)->Unit(benchmark::kMicrosecond);

void BM_MenuSceneLoad(benchmark::State& state) {
  MenuRun run;
  for (auto _ : state) {
    run.engine.loadScene(0);
    run.engine.frame(kFrame);
  }
}
BENCHMARK(BM_MenuSceneLoad)->Unit(benchmark::kMillisecond);

void BM_AdsLayerPollWithNothingRaised(benchmark::State& state) {
  MenuRun run;
  // One bare object stands in for the menu, so no scene component raises a flag.
  run.engine.setSceneBuilder(1, [](Scene& s, std::string&) {
    s.createObject("Empty");
    return true;
  });
  run.engine.loadScene(1);
  run.engine.frame(kFrame);
  for (auto _ : state) run.ads.endFrame(*run.engine.scene());
}
BENCHMARK(BM_AdsLayerPollWithNothingRaised)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace railhead
