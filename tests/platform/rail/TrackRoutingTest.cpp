#include <gtest/gtest.h>

#include "platform/scene/Time.h"
#include "support/RailScene.h"

namespace railhead {
namespace {

// Trunk runs from z 0 to 100 along x = 0; Left bends to x -20 and Right to x +20 over the next
// 100 m; both carry on straight to z 400.
class Fork : public ::testing::Test, public testing::RailScene {
 protected:
  void build(bool leftActive, bool rightActive) {
    load([=](Scene& s) {
      auto& trunk = addPiece(s, "Trunk", {{0, 0, 0}, {0, 0, 100}});
      auto& left = addPiece(s, "Left", {{0, 0, 100}, {-20, 0, 200}, {-20, 0, 400}}, leftActive);
      auto& right = addPiece(s, "Right", {{0, 0, 100}, {20, 0, 200}, {20, 0, 400}}, rightActive);
      trunk.next = {&left, &right};
      addTrain(s, {0, 0, 50}, 3);
    });
  }
  void setActive(const char* name, bool on) { scene().find(name)->setActive(on); }
};

TEST_F(Fork, TheTrainRollsOntoWhicheverLeavingPieceIsActive) {
  struct Case {
    bool leftAtStart, rightAtStart;
    bool switchToRightBeforeArrival;
    float side;  // sign of x where the train ends
  };
  const Case cases[] = {
      {true, false, false, -1},
      {false, true, false, +1},
      {true, false, true, +1},  // switched before the locomotive reaches the fork
  };
  for (const Case& c : cases) {
    build(c.leftAtStart, c.rightAtStart);
    driveUntilZ(80);
    if (c.switchToRightBeforeArrival) {
      setActive("Left", false);
      setActive("Right", true);
    }
    driveUntilZ(300);
    for (const char* vehicle : {"Train/Loco", "Train/Wagon1", "Train/Wagon2", "Train/Wagon3"}) {
      Vec3 at = positionOf(vehicle);
      EXPECT_NEAR(at.x, 20 * c.side, 0.01f) << vehicle << " left " << c.leftAtStart << " switched "
                                               << c.switchToRightBeforeArrival;
    }
    EXPECT_FALSE(loco().derailed());
  }
}

TEST_F(Fork, WagonsTakeThePiecesTheLocomotiveTookEvenWhenTheForkIsSwitchedBehindIt) {
  build(true, false);
  driveUntilZ(120);  // the locomotive is on Left, its wagons still on Trunk
  ASSERT_LT(positionOf("Train/Wagon3").z, 100);
  setActive("Left", false);
  setActive("Right", true);
  driveUntilZ(300);
  for (const char* vehicle : {"Train/Loco", "Train/Wagon1", "Train/Wagon2", "Train/Wagon3"})
    EXPECT_NEAR(positionOf(vehicle).x, -20, 0.01f) << vehicle;
  // Still coupled at their distances along the rails, one behind the other.
  EXPECT_NEAR(positionOf("Train/Loco").z - positionOf("Train/Wagon3").z, 3 * kGap, 0.01f);
}

// Counts physics steps, to replay the locomotive's speeds beside it.
struct StepCounter final : Component {
  int steps = 0;
  void fixedUpdate() override { ++steps; }
};

TEST_F(Fork, VehiclesMoveAtTheirSpeedAndFaceTheirWayAlongTheRail) {
  build(true, false);
  auto& counter = scene().createObject("Counter").add<StepCounter>();
  frames(1);  // the counter starts
  float startZ = positionOf("Train/Loco").z;
  int startSteps = counter.steps;
  loco().acceleration = 1;
  frames(90);

  TrainSpeedModel replica;
  double expected = 0;
  for (int i = startSteps; i < counter.steps; ++i)
    expected += replica.step({true, 1, 60, 0, false}, Time::fixedDeltaTime) / 3.6 * Time::fixedDeltaTime;
  EXPECT_NEAR(positionOf("Train/Loco").z - startZ, expected, 1e-3);
  EXPECT_FLOAT_EQ(loco().currentSpeed(), replica.speed());

  driveUntilZ(150);
  Vec3 heading = glm::normalize(Vec3(-20, 0, 100));
  for (const char* vehicle : {"Train/Loco", "Train/Wagon1"})
    EXPECT_NEAR(glm::dot(scene().find(vehicle)->transform().forward(), heading), 1.0f, 1e-4f) << vehicle;
}

TEST_F(Fork, BackingUpTakesWhicheverPieceLeadingIntoTheTrackIsActive) {
  // Two branches merge into Joined; the train backs up from Joined with its wagons leading.
  for (float side : {-1.0f, 1.0f}) {
    load([=](Scene& s) {
      auto& west = addPiece(s, "West", {{-20, 0, -100}, {-20, 0, 0}, {0, 0, 100}}, side < 0);
      auto& east = addPiece(s, "East", {{20, 0, -100}, {20, 0, 0}, {0, 0, 100}}, side > 0);
      auto& joined = addPiece(s, "Joined", {{0, 0, 100}, {0, 0, 300}});
      west.next = {&joined};
      east.next = {&joined};
      addTrain(s, {0, 0, 190}, 3);
    });
    driveUntilZ(-50, -1);
    EXPECT_LT(loco().currentSpeed(), 0.0f);
    for (const char* vehicle : {"Train/Loco", "Train/Wagon1", "Train/Wagon2", "Train/Wagon3"})
      EXPECT_NEAR(positionOf(vehicle).x, 20 * side, 0.01f) << vehicle;
  }
}

}  // namespace
}  // namespace railhead
