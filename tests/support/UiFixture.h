#pragma once
// A live engine with Input and UiSystem over a scene built in code, and the helpers to lay out
// widgets and press them with fingers or the mouse.
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "support/EngineFixture.h"

namespace railhead::testing {

// Systems must outlive the engine, so they sit in a base constructed before it.
struct UiSystems {
  Input input;
  UiSystem ui{input};
};

class UiFixture : public UiSystems, public EngineFixture, public ::testing::Test {
 protected:
  UiFixture() {
    engine.addSystem(input);
    engine.addSystem(ui);
    feed.screenSize = Vec2(1920, 1080);
    feed.touchSupported = true;
    input.setFeed(feed);
  }

  // A canvas at the reference resolution of the screen, so canvas units are pixels.
  static GameObject& canvas(Scene& s, std::string name = "Canvas", int sortOrder = 0) {
    GameObject& o = s.createObject(std::move(name));
    auto& c = o.add<Canvas>();
    c.referenceResolution = Vec2(1920, 1080);
    c.sortOrder = sortOrder;
    return o;
  }
  // An image `size` big, its centre at `center` pixels from the parent's bottom-left corner.
  static GameObject& image(Scene& s, GameObject& parent, std::string name, Vec2 center, Vec2 size) {
    GameObject& o = s.createObject(std::move(name), &parent);
    auto& r = o.add<RectTransform>();
    r.anchorMin = r.anchorMax = Vec2(0.0f);
    r.anchoredPosition = center;
    r.sizeDelta = size;
    o.add<Image>();
    return o;
  }
  // A button that counts its clicks, downs and ups.
  struct Counts {
    int clicks = 0, downs = 0, ups = 0;
  };
  static Button& button(Scene& s, GameObject& parent, std::string name, Vec2 center, Counts& counts) {
    GameObject& o = image(s, parent, std::move(name), center, Vec2(100, 100));
    auto& b = o.add<Button>();
    b.onClick.emplace_back([&counts] { ++counts.clicks; }, "click");
    b.onDown.emplace_back([&counts] { ++counts.downs; }, "down");
    b.onUp.emplace_back([&counts] { ++counts.ups; }, "up");
    return b;
  }

  // One frame with exactly these fingers down.
  void fingers(std::vector<FeedTouch> touches) {
    feed.touches = std::move(touches);
    input.setFeed(feed);
    frames(1);
  }
  void finger(Vec2 at) { fingers({{0, at}}); }
  void lift() { fingers({}); }
  void tap(Vec2 at) {
    finger(at);
    lift();
  }
  void mouse(Vec2 at, bool held) {
    feed.touches.clear();
    feed.mousePosition = at;
    feed.mouseButtons[0] = held;
    input.setFeed(feed);
    frames(1);
  }
  void setScreen(Vec2 size) {
    feed.screenSize = size;
    input.setFeed(feed);
    frames(1);
  }

  InputFeed feed;
};

}  // namespace railhead::testing
