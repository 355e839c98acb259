/*
 * Checks how a train is wrecked and the level failed, by hitting a barrier or by coming down on
 * the ground beyond the line. A scene is built from a short track, a train, the UI and at most one
 * obstacle; the tests drive into it through physics, hand a made-up contact to its handler, or
 * call the crash itself. The outcome is read from the wreck shown, the engine state and the count
 * of L_F_0 events.
 */
#include <gtest/gtest.h>

#include <string>

#include "driving/DrivingFixture.h"
#include "driving/OfftrackCheck.h"
#include "driving/TrainBarrier.h"
#include "driving/TrainDeath.h"
#include "platform/base/Callable.h"
#include "platform/media/MeshRenderer.h"
#include "platform/physics/Collision.h"

namespace railhead {
namespace {

// Lets a test call a collision handler directly, without moving bodies together. The contact lies
// at the object's origin, whatever its real shape.
Collision hit(GameObject& other) {
  Collision c;
  c.collider = other.get<Collider>();
  c.gameObject = &other;
  c.contacts.push_back({other.transform().position(), Vec3(0, 0, 1)});
  return c;
}

// Something solid across the line at z 90 that the train must not hit.
void addBarrier(Scene& s) {
  auto& barrier = s.createObject("Barrier");
  barrier.transform().localPosition = Vec3(0, 1, 90);
  barrier.add<BoxCollider>().size = Vec3(4, 2, 1);
  barrier.add<TrainBarrier>();
}

// A 100 m line (z 0 to 100) over solid ground, the UI flow, and a train of one wagon at z 50
// whose locomotive carries the crash handling: an intact body to hide and three wrecks.
class Crash : public ::testing::Test, public testing::DrivingScene {
 protected:
  // more runs last inside the load, so what it adds finds the track, UI and train in place.
  void build(Callable<void(Scene&)> more = {}) {
    loadLevel([more](Scene& s) {
      addPiece(s, "Line", {{0, 0, 0}, {0, 0, 100}});
      addUi(s);
      auto& loco = addTrain(s, {0, 0, 50}, 1);
      auto& death = loco.gameObject().add<TrainDeath>();
      death.objectsToDisable = {&s.createObject("Body", &loco.gameObject())};
      death.deadTrains = objects(s, *loco.gameObject().parent(), "Wreck", 3);
      for (GameObject* wreck : death.deadTrains) wreck->setActive(false);
      s.createObject("Car").add<BoxCollider>();
      if (more) more(s);
    });
  }
  TrainBarrier& barrier() { return *scene().find("Barrier")->get<TrainBarrier>(); }
  // Gives the index of the wreck on show, or -1 for none; with several shown it would be the
  // highest.
  int wreckShown() {
    int shownAt = -1;
    for (int i = 0; i < 3; ++i)
      if (shown("Train/Wreck" + std::to_string(i))) shownAt = i;
    return shownAt;
  }
};

TEST_F(Crash, DrivingIntoABarrierWrecksTheTrainAndFailsTheLevel) {
  store.setInt("CurrentTrain", 2);
  build(addBarrier);
  // Stops on the frame of the first failure, or after 20 s if the train gets nowhere, which the
  // assertion then reports.
  for (double t = 0; t < 20 && count("L_F_0") == 0; t += kFrame) {
    loco().acceleration = 1;
    frames(1);
  }
  ASSERT_EQ(count("L_F_0"), 1);
  EXPECT_GT(positionOf("Train/Loco").z, 80.0f);
  EXPECT_FALSE(loco().enginesOn);
  EXPECT_FALSE(scene().find("Train/Loco")->get<BoxCollider>()->enabled());
  EXPECT_TRUE(scene().find("Train/Loco")->get<Rigidbody>()->isKinematic);
  EXPECT_FALSE(shown("Train/Loco/Body"));
  EXPECT_EQ(wreckShown(), 2);
  run(1.6);
  EXPECT_TRUE(shown("UI/GameOver"));
}

TEST_F(Crash, BarrierCrashesTheTrainForTheLocomotiveOrAWagonOnly) {
  struct Case {
    const char* body;
    int failures;
  };
  for (Case c : {Case{"Train/Loco", 1}, Case{"Train/Wagon1", 1}, Case{"Car", 0}}) {
    build(addBarrier);
    // Freed first, so that a kinematic body afterwards has to come from the crash and not from the
    // setup.
    scene().find("Train/Loco")->get<Rigidbody>()->isKinematic = false;
    barrier().onCollisionEnter(hit(*scene().find(c.body)));
    EXPECT_EQ(count("L_F_0"), c.failures) << c.body;
    EXPECT_EQ(wreckShown(), c.failures ? 0 : -1) << c.body;
    EXPECT_EQ(loco().enginesOn, c.failures == 0) << c.body;
    EXPECT_EQ(scene().find("Train/Loco")->get<Rigidbody>()->isKinematic, c.failures == 1) << c.body;
    events.clear();
  }
}

TEST_F(Crash, EveryContactRepeatsTheCrashFlippingTheEnginesBack) {
  build(addBarrier);
  barrier().onCollisionEnter(hit(*scene().find("Train/Loco")));
  barrier().onCollisionEnter(hit(*scene().find("Train/Wagon1")));
  // A crash switches the engine state over instead of setting it to off, so two contacts bring it
  // back on while the failure is counted twice.
  EXPECT_TRUE(loco().enginesOn);
  EXPECT_EQ(count("L_F_0"), 2);
}

TEST_F(Crash, TheWreckFollowsTheSelectedLocomotiveAndAnUnknownOneShowsNone) {
  // The wrecks are numbered 0 to 2, so train 7 matches none and gives one warning instead.
  for (auto [train, wreck] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 2}, std::pair{7, -1}}) {
    store.setInt("CurrentTrain", train);
    warnings.clear();
    build();
    scene().find("Train/Loco")->get<TrainDeath>()->Death();
    EXPECT_EQ(wreckShown(), wreck) << train;
    EXPECT_EQ(warnings.size(), wreck < 0 ? 1u : 0u) << train;
    EXPECT_EQ(count("L_F_0"), 1) << train;  // the level fails all the same
    events.clear();
  }
}

// The ground: solid, 1 m below the rails, with three looks.
void addGround(Scene& s) {
  auto& ground = s.createObject("Ground");
  auto& box = ground.add<BoxCollider>();
  // Centre -1.5 and height 1 put the top at y -1.
  box.center = Vec3(0, -1.5f, 0);
  box.size = Vec3(400, 1, 2000);
  ground.add<MeshRenderer>();
  auto& check = ground.add<OfftrackCheck>();
  check.deathText = &s.createObject("Warning", &ground);
  check.deathText->setActive(false);
  for (const char* name : {"Grass", "Sand", "Snow"}) check.groundMaterials.push_back(Material{.name = name});
}

TEST_F(Crash, RunningOffTheTrackOntoTheGroundFailsOnceForTheLocomotiveAlone) {
  build(addGround);
  driveUntilZ(101);
  run(5);  // the locomotive and its wagon fall and land
  EXPECT_EQ(logged("Collided!"), 1);
  EXPECT_EQ(count("L_F_0"), 1);
  EXPECT_TRUE(shown("Ground/Warning"));
}

TEST_F(Crash, TheGroundWarningFlashesAndFailsHalfASecondAfterTheContact) {
  build(addGround);
  auto& ground = *scene().find("Ground")->get<OfftrackCheck>();
  ground.onCollisionEnter(hit(*scene().find("Train/Wagon1")));
  EXPECT_FALSE(shown("Ground/Warning"));
  EXPECT_EQ(logged("Collided!"), 0);

  ground.onCollisionEnter(hit(*scene().find("Train/Loco")));
  EXPECT_EQ(logged("Collided!"), 1);
  struct Step {
    double at;
    bool visible;
    int failures;
  };
  // The warning shows for about 0.5 s, then hides for about 0.25 s: it goes near 0.5 and 1.25 and
  // returns near 0.75 and 1.5, after which it stays. The failure comes with the first hiding.
  const Step steps[] = {{0.0, true, 0},  {0.45, true, 0},  {0.55, false, 1}, {0.7, false, 1}, {0.8, true, 1},
                        {1.2, true, 1},  {1.3, false, 1},  {1.45, false, 1}, {1.55, true, 1}, {3.0, true, 1}};
  double now = 0;
  for (const Step& step : steps) {
    // Step times count from the contact, so the run covers just the difference.
    run(step.at - now);
    now = step.at;
    EXPECT_EQ(shown("Ground/Warning"), step.visible) << step.at;
    EXPECT_EQ(count("L_F_0"), step.failures) << step.at;
  }
  EXPECT_TRUE(shown("UI/GameOver"));
}


}  // namespace
}  // namespace railhead
