// The shipped TM scene on the game's own services: the frame that switches to a level, one frame
// of a busy level with every train out and running, and the tap scan of a frame in which ten
// fingers land on the map.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/common/GameHost.h"
#include "platform/media/Camera.h"
#include "platform/media/TapScan.h"
#include "platform/rail/LocomotiveController.h"
#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"
#include "tm/TMEngineAndWagon.h"
#include "tm/TrainSignal.h"

namespace railhead {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The TM scene at a stored level, on a memory store.
struct TMLevel {
  explicit TMLevel(int level) : level(level) {
    Log::setConsoleEcho(false);
    HostSettings settings;
    settings.assets = RAILHEAD_SOURCE_DIR "/assets";
    host = std::make_unique<GameHost>(store, settings);
    InputFeed device;
    device.touchSupported = true;
    host->setInputFeed(device);
  }
  // Loads the level afresh and plays it to `seconds`.
  void restart(double seconds) {
    store.setInt("CurrentTMLevel", level);
    host->engine.loadScene(2);
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) host->engine.frame(kFrame);
  }
  Scene& scene() { return *host->engine.scene(); }
  int running() {
    int n = 0;
    for (auto* car : scene().findAll<TMEngineAndWagon>()) n += car->isEngine || car->isWagon;
    return n + static_cast<int>(scene().findAll<LocomotiveController>().size());
  }

  int level;
  KeyValueStore store;
  std::unique_ptr<GameHost> host;
};

// Level 1: three trains on two crossing lines, the first two crashed at the crossing (smoke
// still rising); level 2: three trains, the lever, and a railway train in its guard zone;
// level 13 (Central Exchange, the heaviest map): six trains over two junctions, the lever and
// two signals, four of them out and running. The window is a stretch of play in which
// that many vehicles are on the map.
struct Window {
  double from, seconds;
  int vehicles;
};
Window windowOf(int level) {
  if (level == 13) return Window{20.2, 1.0, 16};
  return level % 4 == 1 ? Window{16.1, 1.8, 12} : Window{10.2, 3.2, 13};
}

void BM_FrameOfABusyTMLevel(benchmark::State& state) {
  TMLevel tm(static_cast<int>(state.range(0)));
  const Window w = windowOf(tm.level);
  const int framesPerWindow = static_cast<int>(w.seconds / kFrame);
  tm.restart(w.from);
  if (tm.running() != w.vehicles) {
    state.SkipWithError(("expected " + std::to_string(w.vehicles) + " vehicles running, found " +
                         std::to_string(tm.running()))
                            .c_str());
    return;
  }
  int frame = 0;
  for (auto _ : state) {
    tm.host->engine.frame(kFrame);
    if (++frame == framesPerWindow) {
      state.PauseTiming();
      if (tm.running() != w.vehicles) {
        state.SkipWithError(("only " + std::to_string(tm.running()) + " vehicles at the window's end").c_str());
        break;
      }
      tm.restart(w.from);
      frame = 0;
      state.ResumeTiming();
    }
  }
  state.counters["vehicles"] = w.vehicles;
  state.SetLabel("a whole frame on the game's services (physics, input, taps, UI, tweens, audio, ads)");
}
BENCHMARK(BM_FrameOfABusyTMLevel)->Arg(1)->Arg(2)->Arg(13)->Unit(benchmark::kMicrosecond);

// What the player waits for on entering a level: the TM scene read from its file and its first
// frame, in which every object wakes and the level lays itself out.
void BM_FrameThatSwitchesToATMLevel(benchmark::State& state) {
  TMLevel tm(static_cast<int>(state.range(0)));
  for (auto _ : state) tm.restart(kFrame);
}
BENCHMARK(BM_FrameThatSwitchesToATMLevel)->Arg(1)->Arg(13)->Unit(benchmark::kMillisecond);

// Ten fingers landing on the map of level 1, held still: two on the signals, eight on track,
// stations and open ground.
struct TenFingers {
  TenFingers() : tm(1) {
    tm.restart(1.0);
    tm.host->engine.time().timeScale = 0.0f;  // the map holds still; taps are served all the same
    Camera& cam = *Camera::main(tm.scene());
    signal = tm.scene().findAll<TrainSignal>().front();
    for (auto* s : tm.scene().findAll<TrainSignal>())
      down.touches.push_back({0, Vec2(cam.worldToScreenPoint(s->transform().position() + Vec3(0, 5.5f, 0)))});
    for (Vec2 p : {Vec2(120, 600), Vec2(320, 640), Vec2(640, 640), Vec2(960, 620), Vec2(1160, 560), Vec2(200, 150),
                   Vec2(620, 120), Vec2(1100, 200)})
      down.touches.push_back({0, p});
    for (size_t i = 0; i < down.touches.size(); ++i) down.touches[i].id = static_cast<int>(i) + 1;
    down.touchSupported = up.touchSupported = true;
  }
  TMLevel tm;
  InputFeed down, up;
  TrainSignal* signal = nullptr;
};

void BM_TapScanOfTenFingers(benchmark::State& state) {
  TenFingers f;
  Input& input = f.tm.host->input;
  int toggles = 0;
  for (auto _ : state) {
    input.setFeed(f.down);
    input.advance();
    bool before = f.signal->isOn;
    auto start = std::chrono::steady_clock::now();
    f.tm.host->tapScan.input(f.tm.scene());
    auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    toggles += f.signal->isOn != before;
    input.setFeed(f.up);
    input.advance();
  }
  if (toggles != static_cast<int>(state.iterations())) state.SkipWithError("a finger on a signal missed it");
  state.SetLabel("the tap scan alone: UI shield, camera rays, ray casts and tap handlers");
}
BENCHMARK(BM_TapScanOfTenFingers)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_FramesOfTenFingersLandingAndLifting(benchmark::State& state) {
  TenFingers f;
  for (auto _ : state) {
    f.tm.host->setInputFeed(f.down);
    f.tm.host->engine.frame(kFrame);
    f.tm.host->setInputFeed(f.up);
    f.tm.host->engine.frame(kFrame);
  }
  state.SetLabel("two whole frames per iteration, paused: the landing and the lift");
}
BENCHMARK(BM_FramesOfTenFingersLandingAndLifting)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace railhead
