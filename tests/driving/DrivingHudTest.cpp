#include "driving/DrivingHud.h"

#include <gtest/gtest.h>

#include <cmath>

#include "driving/DriverDashboard.h"
#include "driving/DrivingFixture.h"
#include "driving/LeftHandedLayout.h"
#include "driving/button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/Keys.h"

namespace railhead {
namespace {

// A fork at z 100 (the left branch set, both carrying on to z 2000), a platform at z 1500 on the
// left branch's line, and the controls that come and go: two junction buttons, fast-forward, two
// doors and the cab panel.
class Hud : public ::testing::Test, public testing::DrivingScene {
 protected:
  void SetUp() override {
    loadLevel([](Scene& s) {
      addFork(s, 10, 2000);
      addTrain(s, {0, 0, 0}, 0);
      addStop(s, "FarStop", {-10, 0, 1500});
      auto& controls = s.createObject("Controls");
      auto& d = controls.add<DriverDashboard>();
      d.stopPanel = &s.createObject("Stop", &controls);
      d.stopText = &s.createObject("Station", d.stopPanel).add<Text>();
      auto& hud = controls.add<DrivingHud>();
      hud.dashboard = &d;
      hud.junctionButtons = {&s.createObject("JunctionLeft", &controls), &s.createObject("JunctionRight", &controls)};
      hud.fastForward = &s.createObject("FastForward", &controls).add<button>();
      hud.doorButtons = {&s.createObject("LeftDoor", &controls), &s.createObject("RightDoor", &controls)};
      hud.cabPanel = &s.createObject("CabPanel", &controls);
      hud.objective = &s.createObject("Objective", &controls);
      auto& halo = s.createObject("LightsHalo", &controls);
      halo.setActive(false);
      hud.cabHints = {&halo};
    });
    frames(2);
  }
  DrivingHud& hud() { return *scene().findOne<DrivingHud>(); }
  void stand() {
    loco().acceleration = 0.0f;
    loco().brake = 1.0f;
    for (int i = 0; i < 900 && std::fabs(loco().currentSpeed()) > 0.01f; ++i) frames(1);
    loco().brake = 0.0f;
    frames(2);
  }
};

TEST_F(Hud, EachControlComesWithItsMoment) {
  // Standing at the start, a fork ahead: the junction buttons, nothing else.
  EXPECT_TRUE(shown("Controls/JunctionLeft") && shown("Controls/JunctionRight"));
  EXPECT_FALSE(shown("Controls/FastForward") || shown("Controls/LeftDoor") || shown("Controls/CabPanel"));
  // Past the fork on a long clear run: fast-forward instead.
  loco().maxSpeed = 60.0f;
  driveUntilZ(300);
  frames(2);
  EXPECT_FALSE(shown("Controls/JunctionLeft") || shown("Controls/JunctionRight"));
  EXPECT_TRUE(shown("Controls/FastForward"));
  // Held, it stays while the run no longer asks for it, so the finger can let it go.
  hud().fastForward->onPointerDown();
  driveUntilZ(1420);
  frames(2);
  EXPECT_TRUE(shown("Controls/FastForward"));
  hud().fastForward->onPointerUp();
  frames(1);
  EXPECT_FALSE(shown("Controls/FastForward"));  // the stop is near
  // Standing in the platform: the doors.
  driveUntilZ(1490);
  stand();
  EXPECT_TRUE(scene().findOne<DriverDashboard>()->standingAtPlatform);
  EXPECT_TRUE(shown("Controls/LeftDoor") && shown("Controls/RightDoor"));
  EXPECT_FALSE(shown("Controls/FastForward"));
}

TEST_F(Hud, TheCabPanelOpensOnATapOrForAHintThatPointsIntoIt) {
  EXPECT_TRUE(shown("Controls/Objective"));
  hud().ToggleCabPanel();
  EXPECT_TRUE(shown("Controls/CabPanel"));
  EXPECT_TRUE(shown("Controls/LeftDoor"));  // the doors are two of its switches
  EXPECT_FALSE(shown("Controls/Objective"));  // its switches come where the objective card stood
  hud().ToggleCabPanel();
  EXPECT_FALSE(shown("Controls/CabPanel") || shown("Controls/LeftDoor") || shown("Controls/Objective"));
  scene().find("Controls/LightsHalo")->setActive(true);
  frames(1);
  EXPECT_TRUE(shown("Controls/CabPanel"));
  scene().find("Controls/LightsHalo")->setActive(false);
  frames(1);
  EXPECT_FALSE(shown("Controls/CabPanel"));
}

// The mirrored layout: what is laid out on the controls, and on the full-screen layers under
// them, swaps sides; what sits inside a control stays as it is.
class LeftHanded : public ::testing::Test, public testing::DrivingScene {
 protected:
  void build(int leftHanded) {
    store.setInt(keys::LeftHanded, leftHanded);
    loadLevel([](Scene& s) {
      auto& controls = s.createObject("Controls");
      controls.add<RectTransform>();
      auto& throttle = s.createObject("Throttle", &controls).add<RectTransform>();
      throttle.anchorMin = throttle.anchorMax = Vec2(0, 0);
      throttle.anchoredPosition = Vec2(110, 300);
      throttle.portrait.anchoredPosition = Vec2(130, 700);
      auto& grip = s.createObject("Grip", &throttle.gameObject()).add<RectTransform>();
      grip.anchoredPosition = Vec2(20, 0);
      auto& layer = s.createObject("TopBar", &controls).add<RectTransform>();
      layer.anchorMin = Vec2(0, 0);
      layer.anchorMax = Vec2(1, 1);
      auto& cab = s.createObject("Cab", &layer.gameObject()).add<RectTransform>();
      cab.anchorMin = cab.anchorMax = Vec2(1, 1);
      cab.pivot = Vec2(1, 0.5f);
      cab.anchoredPosition = Vec2(-90, -80);
      cab.portrait.anchorMin = cab.portrait.anchorMax = Vec2(0.5f, 1);
      auto& mirror = controls.add<LeftHandedLayout>();
      for (auto [name, x] : {std::pair{"JunctionLeft", 360.0f}, std::pair{"JunctionRight", 540.0f}}) {
        auto& r = s.createObject(name, &controls).add<RectTransform>();
        r.anchorMin = r.anchorMax = Vec2(0, 0);
        r.anchoredPosition = Vec2(x, 120);
        mirror.keepSides.push_back(&r);
      }
    });
  }
  RectTransform& rectOf(const std::string& path) { return *scene().find(path)->get<RectTransform>(); }
};

TEST_F(LeftHanded, OneSwitchMirrorsTheWholeLayout) {
  build(1);
  auto& throttle = rectOf("Controls/Throttle");
  EXPECT_EQ(throttle.anchorMin, Vec2(1, 0));
  EXPECT_EQ(throttle.anchoredPosition, Vec2(-110, 300));
  EXPECT_EQ(*throttle.portrait.anchoredPosition, Vec2(-130, 700));
  EXPECT_EQ(rectOf("Controls/Throttle/Grip").anchoredPosition, Vec2(20, 0));  // inside a control: as it was
  auto& cab = rectOf("Controls/TopBar/Cab");
  EXPECT_EQ(cab.anchorMin, Vec2(0, 1));
  EXPECT_EQ(cab.anchorMax, Vec2(0, 1));
  EXPECT_EQ(cab.pivot, Vec2(0, 0.5f));
  EXPECT_EQ(cab.anchoredPosition, Vec2(90, -80));
  EXPECT_EQ(*cab.portrait.anchorMin, Vec2(0.5f, 1));  // the middle stays the middle
  EXPECT_EQ(*cab.portrait.anchorMax, Vec2(0.5f, 1));
  // The pair moves to the right thumb and still reads left to right.
  auto& left = rectOf("Controls/JunctionLeft");
  auto& right = rectOf("Controls/JunctionRight");
  EXPECT_EQ(left.anchorMin, Vec2(1, 0));
  EXPECT_EQ(left.anchoredPosition, Vec2(-540, 120));
  EXPECT_EQ(right.anchoredPosition, Vec2(-360, 120));
}

TEST_F(LeftHanded, RightHandedKeepsTheSceneAsLaidOut) {
  build(0);
  EXPECT_EQ(rectOf("Controls/Throttle").anchoredPosition, Vec2(110, 300));
  EXPECT_EQ(rectOf("Controls/TopBar/Cab").anchorMin, Vec2(1, 1));
}

}  // namespace
}  // namespace railhead
