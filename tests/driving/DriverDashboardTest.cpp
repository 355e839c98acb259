#include "driving/DriverDashboard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "driving/DrivingFixture.h"
#include "driving/LevelObjective.h"
#include "driving/platformStopper.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace railhead {
namespace {

// A straight line with two platforms ahead of the train (Millbrook at 400 m, Riverside at
// 900 m) and the read-outs as plain labels.
class Dashboard : public ::testing::Test, public testing::DrivingScene {
 protected:
  void SetUp() override {
    loadLevel([](Scene& s) {
      addPiece(s, "Line", {{0, 0, -300}, {0, 0, 2000}});
      addUi(s);
      addTrain(s, {0, 0, 0}, 1);
      for (auto [name, z] : {std::pair{"MillbrookStop", 400.0f}, std::pair{"RiversideStop", 900.0f}}) {
        auto& o = s.createObject(name);
        o.transform().localPosition = Vec3(0, 0, z);
        auto& box = o.add<BoxCollider>();
        box.isTrigger = true;
        // The box reaches 30 m either side of the platform's z, so Millbrook covers 370 to 430 and
        // a train at 380 is inside it.
        box.size = Vec3(6, 4, 60);
        o.add<platformStopper>().isPause = std::string(name) == "MillbrookStop";
      }
      auto& hud = s.createObject("Hud");
      auto& d = hud.add<DriverDashboard>();
      d.speedText = &s.createObject("Speed", &hud).add<Text>();
      d.speedBar = &s.createObject("Bar", &hud).add<Image>();
      d.topSpeedMark = &s.createObject("Mark", &hud).add<RectTransform>();
      d.stopPanel = &s.createObject("Stop", &hud);
      d.stopText = &s.createObject("Station", d.stopPanel).add<Text>();
      d.stopMarkerText = &s.createObject("Advice", d.stopPanel).add<Text>();
      auto& objective = s.createObject("Objective");
      auto& o = objective.add<LevelObjective>();
      o.panel = &objective;
      o.text = &objective.add<Text>();
    });
  }
  DriverDashboard& dashboard() { return *scene().findOne<DriverDashboard>(); }
  std::string text(const std::string& path) { return scene().find(path)->get<Text>()->text; }
};

TEST_F(Dashboard, ReadsTheTrainsRealSpeedAndTheDistanceToTheNextStop) {
  loco().maxSpeed = 60.0f;
  driveUntilZ(100);
  // Throttle is cut and one more frame run, so the labels are refreshed after the change and
  // before the speed is read for comparison.
  loco().acceleration = 0.0f;
  frames(1);
  float speed = loco().currentSpeed();
  ASSERT_GT(speed, 5.0f);
  EXPECT_EQ(text("Hud/Speed"), std::to_string(std::lround(speed)) + " km/h");
  EXPECT_NEAR(dashboard().speedBar->fillAmount, speed / dashboard().fullScale, 1e-3f);
  EXPECT_FLOAT_EQ(dashboard().topSpeedMark->anchorMin.x, 60.0f / dashboard().fullScale);  // the setting, not the speed
  // Distance counts from the locomotive's position to the platform's centre, not its near edge: at
  // z 100.4 it is 299.6, shown as 300 m.
  float left = 400.0f - positionOf("Train/Loco").z;
  EXPECT_EQ(text("Hud/Stop/Station"), "Millbrook  " + std::to_string(std::lround(left)) + " m");
  EXPECT_EQ(text("Hud/Stop/Advice"), left < dashboard().slowDownDistance ? "Slow down" : "Next stop");
  EXPECT_EQ(text("Objective"), "Stop at Millbrook, then at Riverside");
}

TEST_F(Dashboard, CountsToTheStopUntilTheTrainStandsThenSaysWhereItStopped) {
  driveUntilZ(380);
  float left = 400.0f - positionOf("Train/Loco").z;
  EXPECT_EQ(text("Hud/Stop/Station"), "Millbrook  " + std::to_string(std::lround(left)) + " m");  // still counting
  EXPECT_EQ(text("Hud/Stop/Advice"), "Stop here");
  loco().acceleration = 0.0f;
  loco().brake = 1.0f;
  for (int i = 0; i < 600 && std::fabs(loco().currentSpeed()) > 0.01f; ++i) frames(1);
  scene().find("MillbrookStop")->get<platformStopper>()->alreadyCalled = true;  // the stop counted
  frames(1);
  EXPECT_EQ(text("Hud/Stop/Station"), "Stopped at Millbrook");  // not the next stop while standing here
  EXPECT_TRUE(dashboard().standingAtPlatform);
  loco().brake = 0.0f;
  driveUntilZ(440);
  EXPECT_EQ(text("Hud/Stop/Station").rfind("Riverside", 0), 0u);
  scene().find("RiversideStop")->get<platformStopper>()->alreadyCalled = true;
  frames(1);
  EXPECT_FALSE(scene().find("Hud/Stop")->activeSelf());  // no stop left
}

// A fork at z 100: the left branch (set) swings to x -30, the right one to x 30, where the only
// stop stands. The junction read-out names the fork until the train is past it, then hides.
class DashboardAtAFork : public Dashboard {
 protected:
  void SetUp() override {
    loadLevel([](Scene& s) {
      addFork(s, 30, 800);
      addTrain(s, {0, 0, 0}, 0);
      addStop(s, "RiversideStop", {30, 0, 500});
      auto& hud = s.createObject("Hud");
      auto& d = hud.add<DriverDashboard>();
      d.stopPanel = &s.createObject("Stop", &hud);
      d.stopText = &s.createObject("Station", d.stopPanel).add<Text>();
      d.stopMarkerText = &s.createObject("Advice", d.stopPanel).add<Text>();
      d.junctionPanel = &s.createObject("Junction", &hud);
      d.junctionText = &s.createObject("Text", d.junctionPanel).add<Text>();
    });
  }
  void setRight(bool right) {
    scene().find("Left")->setActive(!right);
    scene().find("Right")->setActive(right);
  }
};

TEST_F(DashboardAtAFork, SaysWhenTheLineDoesNotLeadToTheStop) {
  frames(1);
  EXPECT_EQ(text("Hud/Junction/Text"), "Junction 100 m: left");
  EXPECT_EQ(text("Hud/Stop/Station"), "Not to Riverside");
  // The advice names the button that sets the way there.
  EXPECT_EQ(text("Hud/Stop/Advice"), "Set the junction right");
  EXPECT_LT(dashboard().stopMetres, 0.0f);
  setRight(true);
  frames(1);
  EXPECT_EQ(text("Hud/Junction/Text"), "Junction 100 m: right");
  // Along the rails: the bend makes it longer than the straight line.
  EXPECT_GT(dashboard().stopMetres, 500.0f);
  EXPECT_EQ(text("Hud/Stop/Station").rfind("Riverside  5", 0), 0u);
  setRight(false);
  driveUntilZ(260);
  EXPECT_FALSE(scene().find("Hud/Junction")->activeSelf());  // past the fork: no junction ahead
  EXPECT_LT(dashboard().junctionMetres, 0.0f);
  EXPECT_EQ(text("Hud/Stop/Station"), "Wrong way: not to Riverside");
  EXPECT_EQ(text("Hud/Stop/Advice"), "Stop, go back");
}

TEST_F(DashboardAtAFork, NamesTheLeftButtonWhenTheStopLiesOnTheLeftBranch) {
  scene().find("RiversideStop")->transform().setPosition({-30, 0, 500});
  setRight(true);
  frames(1);
  EXPECT_EQ(text("Hud/Stop/Station"), "Not to Riverside");
  EXPECT_EQ(text("Hud/Stop/Advice"), "Set the junction left");
}

}  // namespace
}  // namespace railhead
