/*
 * Loads a forked track and a train from scene text through the engine's scene builder, then drives
 * the train onto the active branch. It covers the path from JSON to running components: references
 * between objects, property values, and defaults worked out from where objects are placed. The
 * fixture has no setup, as the test installs its own builder to keep the error text.
 */
#include <gtest/gtest.h>

#include "platform/rail/DoorsController.h"
#include "platform/scenefile/SceneFile.h"
#include "support/RailScene.h"

namespace railhead {
namespace {

// The fork a level designer writes (as documented with TrackPiece) and a train under one root.
constexpr const char* kLevel = R"({ "objects": [
  { "name": "Track", "children": [
  { "name": "Trunk", "components": [
      { "type": "TrackPiece", "points": [[0, 0.5, 0], [0, 0.5, 100]], "next": ["../Left", "../Right"] },
      { "type": "BoxCollider", "isTrigger": true, "center": [0, 1.5, 50], "size": [4, 2, 100] } ] },
  { "name": "Left", "components": [
      { "type": "Spline", "points": [[0, 0.5, 100], [-4, 0.5, 150], [-20, 0.5, 200]] },
      { "type": "TrackPiece" },
      { "type": "BoxCollider", "isTrigger": true, "center": [-10, 1.5, 150], "size": [24, 2, 100] } ] },
  { "name": "Right", "active": false, "components": [
      { "type": "TrackPiece", "points": [[0, 0.5, 100], [10, 0.5, 150], [20, 0.5, 200]] },
      { "type": "BoxCollider", "isTrigger": true, "center": [10, 1.5, 150], "size": [24, 2, 100] } ] } ] },
  { "name": "Train", "position": [0, 0, 40], "children": [
      { "name": "Loco", "tag": "Player", "position": [0, 0.5, 0], "components": [
          { "type": "LocomotiveController", "maxSpeed": 40, "wagons": ["../Wagon1", "../Wagon2"] },
          { "type": "DoorsController", "stationDoorSide": 2 },
          { "type": "Rigidbody", "isKinematic": true, "useGravity": false },
          { "type": "BoxCollider", "center": [0, 1, 0], "size": [3, 2, 10] } ] },
      { "name": "Wagon1", "tag": "Wagon", "position": [0, 0.5, -12], "components": [
          { "type": "RailWagon" },
          { "type": "Rigidbody", "isKinematic": true },
          { "type": "BoxCollider", "center": [0, 1, 0], "size": [3, 2, 10] } ] },
      { "name": "Wagon2", "tag": "Wagon", "position": [0, 0.5, -25], "components": [
          { "type": "RailWagon", "couplingDistance": 13 },
          { "type": "Rigidbody", "isKinematic": true },
          { "type": "BoxCollider", "center": [0, 1, 0], "size": [3, 2, 10] } ] } ] } ] })";

class RailSceneFile : public ::testing::Test, public testing::RailScene {};

TEST_F(RailSceneFile, ATrackAndTrainWrittenInASceneFileLoadAndDrive) {
  std::string refused;
  engine.setSceneBuilder(0, [&](Scene& s, std::string& error) {
    bool built = SceneFile::buildFromText(s, kLevel, "level.json", error);
    // Copies the parser's message out of the callback, so that the assertion on the scene can
    // print why loading failed.
    refused = error;
    return built;
  });
  engine.loadScene(0);
  frames(1);
  ASSERT_NE(engine.scene(), nullptr) << refused;
  // The right branch is inactive, yet a lookup by path must still find it.
  ASSERT_NE(scene().find("Track/Right"), nullptr);
  EXPECT_EQ(loco().wagons.size(), 2u);
  EXPECT_EQ(scene().find("Train/Loco")->get<DoorsController>()->stationDoorSide, 2);

  // Stops just short of the branch's end at z 200, where the rails run out.
  driveUntilZ(195);
  EXPECT_FALSE(loco().derailed());
  EXPECT_FLOAT_EQ(loco().currentSpeed(), 40.0f);
  // On a straight line between the last two points, z 195 lies at about x -18.4; the right branch
  // would give a positive x.
  EXPECT_LT(positionOf("Train/Loco").x, -15.0f);  // on the active, left branch
  // The file gives this wagon no coupling distance, so it comes from the placement: z 0 for the
  // locomotive and -12 for the wagon.
  EXPECT_NEAR(wagon(1).couplingDistance, 12.0f, 1e-4f);   // as the scene placed it
  EXPECT_EQ(wagon(2).couplingDistance, 13.0f);
  // This wagon trails by 12 + 13 = 25 m along the rails, which puts it near z 171, well past the
  // fork at 100.
  EXPECT_LT(positionOf("Train/Wagon2").x, -1.0f);  // followed onto the branch
}

}  // namespace
}  // namespace railhead
