#include <gtest/gtest.h>

#include <string>

#include "driving/DrivingFixture.h"
#include "driving/PreviousTrackEnabler.h"
#include "driving/TrackChecker.h"
#include "driving/trackSwitchController.h"
#include "state/GameNumbers.h"

namespace railhead {
namespace {

// A trunk (z 0 to 100) forking into Left (to x -20 at z 200) and Right (to x +20), each going on
// straight to z 400. Left and Right are the switchable pieces of stored level 0, each other's
// neighbour, each with a trigger box over its rail; a bring-back volume on the trunk at z 60 to
// 70 controls Left. The train (one wagon) starts on the trunk.
class Junction : public ::testing::Test, public testing::DrivingScene {
 protected:
  void build(float trainZ, bool withBringBack = false) {
    loadLevel([=](Scene& s) {
      auto& trunk = addPiece(s, "Trunk", {{0, 0, 0}, {0, 0, 100}});
      auto& left = addPiece(s, "Left", {{0, 0, 100}, {-20, 0, 200}});
      auto& right = addPiece(s, "Right", {{0, 0, 100}, {20, 0, 200}}, false);
      auto& leftOn = addPiece(s, "LeftOn", {{-20, 0, 200}, {-20, 0, 400}});
      auto& rightOn = addPiece(s, "RightOn", {{20, 0, 200}, {20, 0, 400}});
      trunk.next = {&left, &right};
      left.next = {&leftOn};
      right.next = {&rightOn};
      for (auto [piece, side] : {std::pair{&left, -1.0f}, std::pair{&right, 1.0f}}) {
        auto& box = piece->gameObject().add<BoxCollider>();
        box.isTrigger = true;
        box.center = Vec3(10 * side, 1.5f, 150);
        box.size = Vec3(24, 2, 100);
        piece->gameObject().add<TrackChecker>();
      }
      left.gameObject().get<TrackChecker>()->neighbour = &right.gameObject();
      right.gameObject().get<TrackChecker>()->neighbour = &left.gameObject();
      if (withBringBack) {
        auto& back = s.createObject("BringBack");
        back.transform().localPosition = Vec3(0, 0, 65);
        auto& box = back.add<BoxCollider>();
        box.isTrigger = true;
        box.size = Vec3(6, 4, 10);
        auto& enabler = back.add<PreviousTrackEnabler>();
        enabler.prevTrack = &left.gameObject();
        enabler.toEnable = true;
      }
      auto& c = s.createObject("Switches").add<trackSwitchController>();
      c.leftImage = &s.createObject("LeftImage");
      c.rightImage = &s.createObject("RightImage");
      c.switches = objects(s, c.gameObject(), "Switch", 2);
      c.leftPieces[0] = {&left.gameObject()};
      c.rightPieces[0] = {&right.gameObject()};
      addTrain(s, {0, 0, trainZ}, 1);
    });
  }
  trackSwitchController& controller() { return *scene().findOne<trackSwitchController>(); }
  TrackChecker& piece(const char* name) { return *scene().find(name)->get<TrackChecker>(); }
  void stop() {
    loco().acceleration = 0;
    loco().brake = 1;
    for (int i = 0; i < 600 && loco().currentSpeed() != 0.0f; ++i) frames(1);
  }
};

TEST_F(Junction, AChoiceFarFromTheForkSwapsTheBranchesAtOnce) {
  build(30);
  EXPECT_FALSE(shown("Switches/Switch0"));
  controller().RightTracksSelected();
  EXPECT_FALSE(shown("Left"));
  EXPECT_TRUE(shown("Right"));
  EXPECT_FALSE(shown("LeftImage"));
  EXPECT_TRUE(shown("RightImage"));
  driveUntilZ(300);
  EXPECT_NEAR(positionOf("Train/Loco").x, 20.0f, 0.01f);
  EXPECT_FALSE(loco().derailed());
}

TEST_F(Junction, APieceUnderTheLocomotiveHoldsItsNeighbourOffUntilTheLocomotiveLeaves) {
  build(30);
  driveUntilZ(130);  // on Left
  stop();
  controller().RightTracksSelected();
  EXPECT_TRUE(shown("Left"));
  EXPECT_TRUE(shown("Right"));  // activated by the choice...
  frames(1);
  EXPECT_FALSE(shown("Right"));  // ...and taken away at the next physics step
  run(3);
  EXPECT_TRUE(shown("Left"));
  EXPECT_FALSE(shown("Right"));
  loco().brake = 0;
  for (int i = 0; i < 3000 && shown("Left"); ++i) {
    loco().acceleration = 1;
    frames(1);
    ASSERT_FALSE(shown("Left") && shown("Right"));  // never both while the locomotive is on Left
  }
  EXPECT_FALSE(shown("Left"));
  EXPECT_TRUE(shown("Right"));
  EXPECT_GT(positionOf("Train/Loco").z, 200.0f);  // it left the piece's volume
  EXPECT_FALSE(loco().derailed());
  run(10);  // the wagon rides on over the rails its locomotive took
  EXPECT_FALSE(wagon(1).derailed());
  EXPECT_NEAR(positionOf("Train/Wagon1").x, -20.0f, 0.01f);
}

TEST_F(Junction, WagonsDoNotHoldARetiredPiece) {
  build(30);
  driveUntilZ(150);
  for (int i = 0; i < 3000 && !piece("Left").canBeDisabled; ++i) frames(1);  // until the locomotive is off it
  ASSERT_TRUE(piece("Left").canBeDisabled);
  ASSERT_LT(positionOf("Train/Wagon1").z, 200.0f);  // its wagon is still on it
  controller().RightTracksSelected();
  EXPECT_FALSE(shown("Left"));
  EXPECT_TRUE(shown("Right"));
  frames(1);
  EXPECT_TRUE(shown("Right"));
}

TEST_F(Junction, TappingTheSameSideAgainLeavesActivePiecesAloneAndClearsTheirBringBackMark) {
  build(30);
  controller().RightTracksSelected();
  TrackChecker& right = piece("Right");
  right.enabledByReverse = true;
  right.canBeDisabled = false;  // shows whether its activation rule runs again
  controller().RightTracksSelected();
  EXPECT_FALSE(right.enabledByReverse);
  EXPECT_FALSE(right.canBeDisabled);
  EXPECT_FALSE(shown("Left"));
  EXPECT_TRUE(piece("Left").toBeDisabled);
}

TEST_F(Junction, ABroughtBackPieceKeepsItsRetirementOnlyWhenRetiredAgainBeforeTheNextBringBack) {
  struct Case {
    bool retiredAgain;
    bool leftAfter;
  };
  for (Case c : {Case{false, true}, Case{true, false}}) {
    build(30, true);
    controller().RightTracksSelected();
    ASSERT_FALSE(shown("Left"));
    driveUntilZ(66);  // the locomotive is in the bring-back volume
    frames(1);
    EXPECT_TRUE(shown("Left")) << c.retiredAgain;
    EXPECT_TRUE(piece("Left").enabledByReverse);
    EXPECT_FALSE(piece("Left").toBeDisabled);  // the first bring-back clears the mark
    if (c.retiredAgain) {
      controller().RightTracksSelected();
      EXPECT_FALSE(shown("Left"));
      frames(1);  // still in the volume: back again, this time keeping the mark
      EXPECT_TRUE(shown("Left"));
      EXPECT_TRUE(piece("Left").toBeDisabled);
    }
    driveUntilZ(300);  // both branches are there: the first one, Left, takes the train
    EXPECT_NEAR(positionOf("Train/Loco").x, -20.0f, 0.01f) << c.retiredAgain;
    EXPECT_EQ(shown("Left"), c.leftAfter) << c.retiredAgain;
    EXPECT_TRUE(shown("Right")) << c.retiredAgain;
  }
}

TEST_F(Junction, TheStoredLevelPicksItsPieceListsAndOtherLevelsOnlyMoveTheIndicators) {
  struct Case {
    int level;
    bool acts;
  };
  // The last level and the first past it, wherever assets/game.json puts them.
  for (Case c : {Case{3, true}, Case{kDrivingLevels - 1, true}, Case{kDrivingLevels, false}, Case{-1, false}}) {
    store.setInt("CurrentTrackLevel", c.level);
    build(30);
    auto& ctl = controller();
    if (c.level >= 0 && c.level < kDrivingLevels) std::swap(ctl.leftPieces[0], ctl.leftPieces[static_cast<size_t>(c.level)]);
    if (c.level >= 0 && c.level < kDrivingLevels) std::swap(ctl.rightPieces[0], ctl.rightPieces[static_cast<size_t>(c.level)]);
    ctl.RightTracksSelected();
    EXPECT_EQ(shown("Left"), !c.acts) << c.level;
    EXPECT_EQ(shown("Right"), c.acts) << c.level;
    EXPECT_TRUE(shown("RightImage"));
    EXPECT_FALSE(shown("LeftImage"));
    ctl.LeftTracksSelected();
    EXPECT_TRUE(shown("Left")) << c.level;
    EXPECT_TRUE(shown("LeftImage"));
  }
}

}  // namespace
}  // namespace railhead
