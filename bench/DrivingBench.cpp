// The driving scene: a whole Quarry Lane (level 5) playthrough in the simulator, one frame of the scene's
// logic while the train drives, and loading the scene.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/common/GameAssets.h"
#include "app/common/GameHost.h"
#include "app/sim/SimRun.h"
#include "app/sim/Trace.h"
#include "driving/TrackLevelsManager.h"
#include "platform/rail/LocomotiveController.h"
#include "platform/ui/ThrottleSlider.h"
#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"

namespace railhead {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Quarry Lane (level 5) played as the CTest playthrough plays it, from the scene's load to the
// completion panel: the intro, the intermediate stop with its station scene, the railway
// crossing, the junction, the final station and the double-cash video, with a fresh SQLite store
// and the trace written out. (The script then continues into level 6; that next load is left out.)
std::string quarryLanePlaythrough() {
  std::ifstream in(RAILHEAD_SOURCE_DIR "/tests/scripts/driving_level5_win.json");
  std::stringstream text;
  text << in.rdbuf();
  // Ordered: a step's first key is its kind.
  OrderedJson script = OrderedJson::parse(text.str(), nullptr, false);
  OrderedJson& steps = script["steps"];
  for (size_t i = 0; i < steps.size(); ++i)
    if (steps[i].value("press", "") == "Canvas/CompletePanel/Card/Continue") {
      steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(i), steps.end());
      break;
    }
  std::string path = (std::filesystem::temp_directory_path() / "railhead-driving-quarry-lane.json").string();
  std::ofstream(path) << script.dump();
  return path;
}

void BM_QuarryLanePlaythrough(benchmark::State& state) {
  Log::setConsoleEcho(false);
  const std::string script = quarryLanePlaythrough();
  SimOptions options{script, "/dev/null", "", RAILHEAD_SOURCE_DIR "/assets"};
  double simulated = 0.0, wall = 0.0;
  for (auto _ : state) {
    std::ostringstream err;
    auto begin = std::chrono::steady_clock::now();
    if (runSimulation(options, err) != kSimRan) {
      state.SkipWithError(err.str().c_str());
      return;
    }
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    // The run's last line says how many frames it ran: "ran N steps in F frames".
    std::string report = err.str();
    simulated += std::stod(report.substr(report.rfind(" in ") + 4)) * kFrame;
  }
  std::filesystem::remove(script);
  state.counters["simulated_seconds_per_second"] = simulated / wall;
}
BENCHMARK(BM_QuarryLanePlaythrough)->Unit(benchmark::kMillisecond);

// One frame of the driving scene while the train of the heaviest level (Grand Terminus: the
// longest line, a road and a railway crossing, a siding) drives at full throttle: physics, the
// controls' per-frame mapping, traffic, the interface and the store, without drawing. The train
// is put back on its start every 40 s of driving, so it never reaches the end of the line.
void BM_DrivingFrame(benchmark::State& state) {
  Log::setConsoleEcho(false);
  KeyValueStore store;
  store.setInt("CurrentTrackLevel", 11);
  HostSettings settings;
  settings.assets = RAILHEAD_SOURCE_DIR "/assets";
  GameHost host(store, settings);
  host.engine.loadScene(1);
  host.engine.frame(kFrame);
  Scene& scene = *host.engine.scene();
  scene.findOne<TrackLevelsManager>()->SkipAnimation();
  scene.findOne<ThrottleSlider>()->setValue(1.0f);
  auto* loco = scene.findOne<LocomotiveController>();
  const Vec3 start = loco->transform().position();
  int frames = 0;
  for (auto _ : state) {
    host.engine.frame(kFrame);
    if (++frames % 2400 == 0) loco->transform().setPosition(start);  // the train follows it onto the rails
  }
  state.counters["speed_kmh"] = loco->currentSpeed();
}
BENCHMARK(BM_DrivingFrame)->Unit(benchmark::kMicrosecond);

// What the player waits for on entering a level: the driving scene's file read (every level,
// the train, the station scenes, the interface) and its first frame, in which every object
// wakes and the level lays itself out.
void BM_FrameThatSwitchesToTheDrivingScene(benchmark::State& state) {
  Log::setConsoleEcho(false);
  KeyValueStore store;
  HostSettings settings;
  settings.assets = RAILHEAD_SOURCE_DIR "/assets";
  GameHost host(store, settings);
  for (auto _ : state) {
    host.engine.loadScene(1);
    host.engine.frame(kFrame);
  }
  state.counters["objects"] = static_cast<double>(host.engine.scene()->objects().size());
}
BENCHMARK(BM_FrameThatSwitchesToTheDrivingScene)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace railhead
