#include "platform/media/TapScan.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/input/Input.h"
#include "platform/media/Camera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "support/EngineFixture.h"

namespace railhead {
namespace {

struct TapCounter final : Component {
  int taps = 0;
  void onTap() override { ++taps; }
};

// A panel that closes as soon as a finger lands on it.
struct ClosesOnPress final : Component, PointerHandler {
  void onPointerDown() override { gameObject().setActive(false); }
};

class TapScans : public ::testing::Test, public testing::EngineFixture {
 protected:
  static constexpr Vec2 kCentre{640, 360};  // of the input feed's 1280 x 720 screen

  TapScans() {
    engine.addSystem(input);
    engine.addSystem(physics);
    engine.addSystem(taps);
    engine.addSystem(ui);
  }
  ~TapScans() override {
    engine.removeSystem(ui);
    engine.removeSystem(taps);
    engine.removeSystem(physics);
    engine.removeSystem(input);
  }
  // Two junction-like boxes, one behind the other, on the main camera's axis.
  void level(bool orthographic) {
    load([orthographic](Scene& s) {
      auto& cam = s.createObject("Cam");
      cam.setTag("MainCamera");
      cam.add<Camera>().orthographic = orthographic;
      for (auto [name, z] : {std::pair{"Front", 5.0f}, std::pair{"Back", 10.0f}}) {
        auto& o = s.createObject(name);
        o.transform().localPosition = Vec3(0, 0, z);
        o.add<BoxCollider>().isTrigger = true;
        o.add<TapCounter>();
      }
    });
  }
  // One frame in which the given fingers are down and the mouse button is as given.
  void frame(std::vector<FeedTouch> fingers, bool mouseDown = false, Vec2 mouse = kCentre) {
    InputFeed feed;
    feed.touches = std::move(fingers);
    feed.mouseButtons[0] = mouseDown;
    feed.mousePosition = mouse;
    feed.touchSupported = true;
    input.setFeed(feed);
    frames(1);
  }
  int tapsOn(const char* name) { return scene().find(name)->get<TapCounter>()->taps; }

  Input input;
  PhysicsWorld physics;
  TapScan taps;
  UiSystem ui{input};
};

TEST_F(TapScans, ABeganTouchTapsTheFrontObjectOnceAndRestingOrMovingNever) {
  for (bool ortho : {false, true}) {
    SCOPED_TRACE(ortho ? "orthographic" : "perspective");
    level(ortho);
    frame({{1, kCentre}});
    EXPECT_EQ(tapsOn("Front"), 1);
    EXPECT_EQ(tapsOn("Back"), 0);
    frame({{1, kCentre}});                   // resting
    frame({{1, kCentre + Vec2(3, 0)}});      // moving
    frame({});                               // lifted
    frame({{2, Vec2(10, 10)}});              // lands beside everything
    EXPECT_EQ(tapsOn("Front"), 1);
    frame({});
    frame({{3, kCentre}, {4, kCentre + Vec2(1, 1)}});  // two fingers land at once: two taps
    EXPECT_EQ(tapsOn("Front"), 3);
    EXPECT_EQ(tapsOn("Back"), 0);
  }
}

TEST_F(TapScans, AMousePressTapsOnceAndAFingerIsNeverAlsoAMousePress) {
  level(false);
  frame({}, true);
  frame({}, true);  // held
  EXPECT_EQ(tapsOn("Front"), 1);
  frame({}, false);
  frame({{1, kCentre}});  // the first finger is also the primary button
  EXPECT_EQ(tapsOn("Front"), 2);
}

TEST_F(TapScans, ATouchOnTheInterfaceDoesNotReachTheWorld) {
  level(false);
  auto& ui = scene().createObject("Canvas");
  ui.add<Canvas>();
  ui.add<RectTransform>();
  auto& panel = scene().createObject("Panel", &ui);
  auto& rect = panel.add<RectTransform>();
  rect.anchorMin = Vec2(0);
  rect.anchorMax = Vec2(1);  // the whole screen
  panel.add<Image>();
  panel.add<ClosesOnPress>();
  frame({{1, kCentre}});
  EXPECT_FALSE(panel.activeSelf());  // the interface took the press...
  EXPECT_EQ(tapsOn("Front"), 0);     // ...and the world did not get it too
  frame({});
  frame({{2, kCentre}});
  EXPECT_EQ(tapsOn("Front"), 1);
}

}  // namespace
}  // namespace railhead
