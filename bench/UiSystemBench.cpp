// A menu-sized user interface (four panels of 60 buttons, each with a label: about 500
// widgets) and a finger tapping a button low in the drawing order, so every press walks the
// whole tree front to back: the cost of one frame of presses.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "support/EngineFixture.h"

namespace railhead {
namespace {

struct Systems {
  Input input;
  UiSystem ui{input};
};

struct Host : Systems, testing::EngineFixture {
  Host() {
    engine.addSystem(input);
    engine.addSystem(ui);
  }
};

void BM_TapThroughFiveHundredWidgets(benchmark::State& state) {
  Host host;
  int clicks = 0;
  host.load([&](Scene& s) {
    GameObject& canvas = s.createObject("Canvas");
    canvas.add<Canvas>();
    for (int p = 0; p < 4; ++p) {
      GameObject& panel = s.createObject("Panel" + std::to_string(p), &canvas);
      auto& pr = panel.add<RectTransform>();
      pr.anchorMin = Vec2(0.0f);
      pr.anchorMax = Vec2(1.0f);
      pr.sizeDelta = Vec2(0.0f);
      for (int b = 0; b < 60; ++b) {
        GameObject& button = s.createObject("Button" + std::to_string(b), &panel);
        auto& r = button.add<RectTransform>();
        r.anchorMin = r.anchorMax = Vec2(0.0f);
        // Panels 1..3 keep their buttons away from the tapped corner.
        r.anchoredPosition = p == 0 ? Vec2(100.0f) : Vec2(400.0f + 20.0f * b, 300.0f + 10.0f * p);
        r.sizeDelta = Vec2(120.0f, 60.0f);
        button.add<Image>();
        button.add<Button>().onClick.emplace_back([&clicks] { ++clicks; }, "count");
        GameObject& label = s.createObject("Label", &button);
        auto& lr = label.add<RectTransform>();
        lr.anchorMin = Vec2(0.0f);
        lr.anchorMax = Vec2(1.0f);
        lr.sizeDelta = Vec2(0.0f);
        label.add<Text>().raycastTarget = p != 0;
      }
    }
  });
  // The tapped button is the first of panel 0, under the other 59 there.
  InputFeed up, down;
  up.screenSize = down.screenSize = Vec2(1920, 1080);
  up.touchSupported = down.touchSupported = true;
  down.touches.push_back(FeedTouch{0, Vec2(100.0f)});
  bool pressed = false;
  for (auto _ : state) {
    pressed = !pressed;
    host.input.setFeed(pressed ? down : up);
    host.engine.frame(1.0 / 60.0);
  }
  state.SetLabel(std::to_string(host.scene().objects().size()) + " objects, " + std::to_string(clicks) + " clicks");
}
BENCHMARK(BM_TapThroughFiveHundredWidgets)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace railhead
