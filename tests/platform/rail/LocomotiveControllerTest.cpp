/*
 * Runs a locomotive with one wagon on a straight line and checks its speed, position, rigid body,
 * warnings and cab equipment. The tests set the lever, brake or pose on the scene's objects, let
 * frames or seconds pass, and then read the results back. Control also runs the other way: a
 * velocity written to the body or a new position of the train root must be picked up by the
 * controller in later frames.
 */
#include "platform/rail/LocomotiveController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/media/AudioSource.h"
#include "platform/base/Log.h"
#include "support/RailScene.h"

namespace railhead {
namespace {

// A straight line from z -500 to 2000 and a locomotive with one wagon at z 0.
class Locomotive : public ::testing::Test, public testing::RailScene {
 protected:
  void SetUp() override {
    load([](Scene& s) {
      addPiece(s, "Line", {{0, 0, -500}, {0, 0, 2000}});
      addTrain(s, {0, 0, 0}, 1);
    });
  }
  Rigidbody& body() { return *scene().find("Train/Loco")->get<Rigidbody>(); }
};

TEST_F(Locomotive, DrivesForwardAndBackwardWithASignedSpeed) {
  loco().acceleration = -1;
  run(3);
  EXPECT_LT(loco().currentSpeed(), -10.0f);
  EXPECT_LT(positionOf("Train/Loco").z, -5.0f);
  // The body reports the motion along the track, backwards here.
  EXPECT_LT(body().velocity.z, -2.0f);
  // The controller's speed is in km/h and the body's velocity in m/s, hence the 3.6: -10 km/h is
  // about -2.8 m/s, which also satisfies the looser bound of -2 above.
  EXPECT_NEAR(body().velocity.z, loco().currentSpeed() / 3.6f, 1e-4f);
  EXPECT_TRUE(body().isKinematic);
  EXPECT_FALSE(body().useGravity);

  loco().acceleration = 1;
  run(20);
  EXPECT_FLOAT_EQ(loco().currentSpeed(), loco().maxSpeed);
  EXPECT_GT(positionOf("Train/Loco").z, 50.0f);
}

TEST_F(Locomotive, EnginesOffEaseTheTrainToAStop) {
  loco().acceleration = 1;
  run(12);
  ASSERT_FLOAT_EQ(loco().currentSpeed(), 60.0f);
  loco().toggleEngines();
  EXPECT_FALSE(loco().enginesOn);
  // With the engines off the brakes act fully, and the speed model takes about 4 s from 60 to 0.
  // After 2 s the train still rolls; after 4.5 s in all it must stand.
  run(2);
  EXPECT_GT(loco().currentSpeed(), 0.0f);  // easing down, not stopped dead
  run(2.5);
  EXPECT_EQ(loco().currentSpeed(), 0.0f);
  float stoppedAt = positionOf("Train/Loco").z;
  run(3);  // the lever is still forward: nothing moves without the engines
  EXPECT_EQ(positionOf("Train/Loco").z, stoppedAt);
}

TEST_F(Locomotive, AVelocityWrittenToItsBodyAndAHardBrakeStopIt) {
  // What a signal's stop zone does to a railroad locomotive.
  loco().acceleration = 1;
  run(8);
  ASSERT_GT(loco().currentSpeed(), 30.0f);
  // Even at brake 2 a train above 30 km/h needs about a second to stop, so a standstill after two
  // frames has to come from the zero velocity written to the body.
  loco().brake = 2.0f;
  body().velocity = Vec3(0.0f);
  frames(2);
  EXPECT_EQ(loco().currentSpeed(), 0.0f);
  EXPECT_EQ(body().velocity, Vec3(0.0f));
}

TEST_F(Locomotive, AMovedTrainIsPutOnTheRailNearestItsNewPlace) {
  // The level puts the train root on its start pose.
  scene().find("Train")->transform().localPosition = Vec3(0.5f, 0.2f, 300.0f);
  // The frames let the controller notice the move. The sideways 0.5 and the height 0.2 must vanish
  // as the locomotive snaps to the rail, with the wagon kGap behind it. The lever is still at
  // rest, so no travel blurs the comparison.
  frames(2);
  EXPECT_NEAR(glm::distance(positionOf("Train/Loco"), Vec3(0, 0, 300)), 0.0f, 1e-3f);
  EXPECT_NEAR(glm::distance(positionOf("Train/Wagon1"), Vec3(0, 0, 300 - kGap)), 0.0f, 1e-3f);
  loco().acceleration = 1;
  run(2);
  EXPECT_GT(positionOf("Train/Wagon1").z, 300 - kGap);
}

TEST_F(Locomotive, FarFromAnyRailItWarnsOnceAndStandsStill) {
  std::vector<std::string> warnings;
  int sink = Log::addSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  scene().find("Train")->transform().localPosition = Vec3(50, 0, 0);
  loco().acceleration = 1;
  run(2);
  // The sink holds a reference to the local vector, so it is removed before the first ASSERT,
  // which could leave the test early.
  Log::removeSink(sink);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("Train/Loco"), std::string::npos);
  EXPECT_EQ(positionOf("Train/Loco"), Vec3(50, 0, 0));
  // The speed still builds up under the lever while the position stays fixed, and a train that
  // found no rail does not count as derailed.
  EXPECT_GT(loco().currentSpeed(), 0.0f);
  EXPECT_FALSE(loco().derailed());
}

TEST_F(Locomotive, LightsBellAndHornShowAndSound) {
  GameObject& lamp = scene().createObject("Headlamp");
  GameObject& cabin = scene().createObject("CabinLamp");
  auto& hornSound = scene().createObject("Horn").add<AudioSource>();
  auto& bellSound = scene().createObject("Bell").add<AudioSource>();
  loco().externalLightObjects = {&lamp};
  // The null entry checks that toggling skips empty slots in the list.
  loco().internalLightObjects = {&cabin, nullptr};
  loco().hornSound = &hornSound;
  loco().bellSound = &bellSound;

  loco().toggleExternalLights();
  EXPECT_TRUE(loco().externalLights && lamp.activeSelf());
  // New objects are active from the start, so this second toggle is the one that proves the lamp
  // is really switched.
  loco().toggleExternalLights();
  EXPECT_FALSE(loco().externalLights || lamp.activeSelf());
  loco().toggleInternalLights();
  EXPECT_TRUE(loco().internalLights && cabin.activeSelf());

  loco().horn();
  EXPECT_TRUE(hornSound.isPlaying());
  loco().toggleBell();
  EXPECT_TRUE(loco().bellRinging && bellSound.isPlaying());
  loco().toggleBell();
  EXPECT_FALSE(loco().bellRinging || bellSound.isPlaying());
}

}  // namespace
}  // namespace railhead
