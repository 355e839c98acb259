// A TM-sized map (300 solid track pieces, 40 tappable junctions and signals, a 200-widget
// interface) and one finger landing on a junction every frame: the cost of the tap scan's
// frame, from the main camera lookup through the interface shield to the ray cast.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/input/Input.h"
#include "platform/media/Camera.h"
#include "platform/media/TapScan.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace railhead {
namespace {

// Builds a crowded map under a downward-looking camera, then feeds the engine alternating touch
// and no-touch frames aimed at one junction. The tap scan turns each landing into an onTap call,
// and the counter kept here is compared with the iteration count afterwards, so a run whose taps
// miss is reported as an error. A second benchmark times the main camera lookup alone among 1000
// other objects.
struct Junction final : Component {
  int taps = 0;
  void onTap() override { ++taps; }
};

struct Systems {
  Input input;
  PhysicsWorld physics;
  TapScan taps;
};

// Systems is the first base, so input, physics and taps are constructed before the fixture's
// engine and destroyed after it.
struct Host : Systems, testing::EngineFixture {
  Host() {
    engine.addSystem(input);
    engine.addSystem(physics);
    engine.addSystem(taps);
  }
};

void BM_TapOnAJunctionOfABusyMap(benchmark::State& state) {
  Host host;
  host.load([](Scene& s) {
    auto& cam = s.createObject("Cam");
    cam.setTag("MainCamera");
    cam.transform().localPosition = Vec3(0, 110, 0);
    cam.transform().setLocalEulerAngles(Vec3(90, 0, 0));
    auto& c = cam.add<Camera>();
    c.orthographic = true;
    c.orthographicSize = 100;
    for (int i = 0; i < 300; ++i) {
      auto& piece = s.createObject("Track" + std::to_string(i));
      // Thirty columns by ten rows, 10 apart: piece 31 lands at x -140, z -40.
      piece.transform().localPosition = Vec3(-150.0f + (i % 30) * 10.0f, 0, -50.0f + (i / 30) * 10.0f);
      piece.add<BoxCollider>().size = Vec3(8, 0.5f, 2);
    }
    for (int i = 0; i < 40; ++i) {
      auto& j = s.createObject("Junction" + std::to_string(i));
      // Junctions sit at height 2, above the track, so a ray from the camera overhead reaches them
      // first. Number 11 lands at x -120, z -15.
      j.transform().localPosition = Vec3(-150.0f + (i % 10) * 30.0f, 2, -40.0f + (i / 10) * 25.0f);
      auto& box = j.add<BoxCollider>();
      box.size = Vec3(4);
      box.isTrigger = true;
      j.add<Junction>();
    }
    auto& ui = s.createObject("Canvas");
    ui.add<Canvas>();
    for (int i = 0; i < 200; ++i) {
      auto& w = s.createObject("Widget" + std::to_string(i), &ui);
      auto& r = w.add<RectTransform>();
      r.anchorMin = r.anchorMax = Vec2(0.0f);
      // x runs from 60 to 250 and repeats every 20 widgets, so ten share each spot.
      r.anchoredPosition = Vec2(60.0f + (i % 20) * 10.0f, 60.0f);
      r.sizeDelta = Vec2(8.0f);
      w.add<Image>();
    }
  });
  // The junction at (-150, 2, -40) is at the screen's bottom-left area; find its pixel.
  Camera& cam = *Camera::main(host.scene());
  Vec3 target = cam.worldToScreenPoint(Vec3(-150, 2, -40));
  InputFeed down, up;
  down.touches = {{1, Vec2(target)}};
  down.touchSupported = up.touchSupported = true;
  for (auto _ : state) {
    host.input.setFeed(down);
    host.frames(1);
    // The finger has to lift before touch 1 can count as a new landing in the next iteration.
    host.input.setFeed(up);
    host.frames(1);
  }
  int taps = host.scene().find("Junction0")->get<Junction>()->taps;
  if (taps != static_cast<int>(state.iterations())) state.SkipWithError("the junction missed taps");
  state.SetLabel("two frames per iteration: a landing and a lift");
}
BENCHMARK(BM_TapOnAJunctionOfABusyMap);

void BM_MainCameraOfABusyScene(benchmark::State& state) {
  testing::EngineFixture host;
  host.load([](Scene& s) {
    for (int i = 0; i < 1000; ++i) s.createObject("Object" + std::to_string(i));
    // The camera is created last, after all the plain objects.
    s.createObject("Cam").add<Camera>();
  });
  for (auto _ : state) benchmark::DoNotOptimize(Camera::main(host.scene()));
}
BENCHMARK(BM_MainCameraOfABusyScene);

}  // namespace
}  // namespace railhead
