/*
 * Brings a train to station volumes and checks what a stop, or the lack of one, leads to. Each
 * test builds a level from Platform values, waits for a platform's alreadyCalled flag or drives
 * past it, then lets time run and looks at which objects are shown and how often an event was
 * recorded. Delays are pinned by looking just before and just after the moment an outcome is due.
 * Loops that count events clear them at the end of each round, so that every case counts from
 * zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "driving/DrivingFixture.h"
#include "driving/platformStopper.h"
#include "platform/ui/Button.h"

namespace railhead {
namespace {

// The defaults describe a final platform that plays its scene, so a case names only the fields in
// which it differs. With z 0 and length 40 the volume reaches from z -20 to z 20.
struct Platform {
  float z = 0, length = 40;
  bool playAnimation = true, isPause = false, isDetatch = false;
};

// A straight line, the level's managers, a brake button and a train with one wagon whose
// locomotive stands at `trainZ`; platforms are trigger volumes along the line.
class StationStop : public ::testing::Test, public testing::DrivingScene {
 protected:
  void build(float trainZ, std::vector<Platform> platforms) {
    loadLevel([=](Scene& s) {
      addPiece(s, "Line", {{0, 0, -300}, {0, 0, 2000}});
      addUi(s);
      auto& m = addLevels(s, 1);
      auto& brake = s.createObject("Brake").add<Button>();
      // addTrain hands back a part of the locomotive, while the manager needs the root that
      // carries the whole train, hence the step up to the parent.
      m.Train = &addTrain(s, {0, 0, trainZ}, 1).gameObject().parent()->transform();
      for (size_t i = 0; i < platforms.size(); ++i) {
        const Platform& p = platforms[i];
        auto& o = s.createObject("Platform" + std::to_string(i));
        o.transform().localPosition = Vec3(0, 0, p.z);
        auto& box = o.add<BoxCollider>();
        box.isTrigger = true;
        box.size = Vec3(6, 4, p.length);
        auto& stop = o.add<platformStopper>();
        stop.brakeButton = &brake;
        stop.playAnimation = p.playAnimation;
        stop.isPause = p.isPause;
        stop.isDetatch = p.isDetatch;
        // Each platform gets an object of its own under the same index, so a test can tell whether
        // that platform's detach sequence switched it off.
        stop.deadTrainWagons = {&s.createObject("Dead" + std::to_string(i))};
      }
    });
  }
  platformStopper& platform(int i = 0) {
    return *scene().find("Platform" + std::to_string(i))->get<platformStopper>();
  }
  // Frames until the platform's sequence has started (the stop), at most `limit` seconds.
  bool untilStopped(int i = 0, double limit = 30) {
    // The flag is read before each frame, so a platform already dealt with costs no time, and it
    // is read again after the loop, so a stop in the last frame still counts.
    for (double t = 0; t < limit && !platform(i).alreadyCalled; t += kFrame) frames(1);
    return platform(i).alreadyCalled;
  }
  // Shifts the root in one jump instead of driving: 200 takes a train at z 0 far beyond a volume
  // that ends at z 20.
  void moveTrainBy(float dz) { scene().find("Train")->transform().localPosition.z += dz; }
};

TEST_F(StationStop, WhatAStopLeadsToAndWhen) {
  struct Case {
    const char* kind;
    Platform platform;
    const char* outcome;  // shown this long after the stop
    double at;
    int completions;
  };
  const Case cases[] = {
      {"final", {}, "UI/Complete", 13.0, 1},
      {"final without scene", {.playAnimation = false}, "UI/Complete", 1.5, 1},
      {"intermediate", {.isPause = true}, "Levels/Area/Both", 1.5, 0},
      {"detach", {.isDetatch = true}, "UI/DetachButton", 1.5, 0},
  };
  for (const Case& c : cases) {
    build(0, {c.platform});
    ASSERT_TRUE(untilStopped()) << c.kind;
    // For the case due at 13.0 the first look is at 12.9 s and the second at 13.1 s, so a delay
    // wrong by more than a tenth of a second fails.
    run(c.at - 0.1);
    EXPECT_FALSE(shown(c.outcome)) << c.kind;
    run(0.2);
    EXPECT_TRUE(shown(c.outcome)) << c.kind;
    run(20);  // the train stands in the volume: a stay event every physics step
    EXPECT_EQ(count("L_C_0"), c.completions) << c.kind;
    EXPECT_EQ(count("L_F_0"), 0) << c.kind;
    EXPECT_EQ(shown("Platform0"), !c.platform.isPause) << c.kind;
    EXPECT_EQ(shown("Dead0"), !c.platform.isDetatch) << c.kind;
    events.clear();
  }
}

TEST_F(StationStop, TheFinalSceneComesBetweenTheStopAndThePanel) {
  build(0, {{}});
  ASSERT_TRUE(untilStopped());
  run(1.4);
  EXPECT_FALSE(shown("Levels/Area/Out"));
  run(0.2);
  EXPECT_TRUE(shown("Levels/Area/Out"));
  EXPECT_FALSE(shown("Levels/Controls"));
  // 1.4 + 0.2 + 11.5 makes 13.1 s since the stop, just past the 13.0 s at which the panel is due.
  run(11.5);
  EXPECT_TRUE(shown("UI/Complete"));
  EXPECT_TRUE(shown("Levels/Area/Out"));
  EXPECT_EQ(store.getInt("CurrentCash"), 500);
}

TEST_F(StationStop, ReversingInsideAFinalPlatformCompletesIt) {
  build(60, {{}});
  loco().acceleration = -1;
  ASSERT_TRUE(untilStopped());
  // The train is still rolling backwards when the platform counts it as stopped, so a negative
  // speed is enough for a stop.
  EXPECT_LT(loco().currentSpeed(), 0.0f);
}

TEST_F(StationStop, DrivingThroughCountsOnlyOnceTheBrakeIsClickedAndOnlyWhereTheTrainHasBeen) {
  build(-60, {{}, {.z = 600}});
  driveUntilZ(100);  // through the first platform without stopping
  EXPECT_FALSE(platform(0).alreadyCalled);
  scene().find("Brake")->get<Button>()->onPointerClick();
  EXPECT_TRUE(platform(0).alreadyCalled);
  EXPECT_FALSE(platform(1).alreadyCalled);  // never reached: the brake means nothing there
  run(13.1);
  EXPECT_TRUE(shown("UI/Complete"));
  scene().find("Brake")->get<Button>()->onPointerClick();
  run(15);
  EXPECT_EQ(count("L_C_0"), 1);
}

TEST_F(StationStop, LeavingBeforeTheStopIsDealtWithFails) {
  struct Case {
    const char* kind;
    Platform platform;
    double leaveAfter;  // seconds after the stop
    int failures;
  };
  // What matters is the 1.5 s a stop needs to take effect. Leaving an intermediate platform at 0.5
  // s fails and at 2.0 s does not, while at a detach platform 2.0 s only means the button is there
  // and the wagons are still coupled.
  const Case cases[] = {
      {"intermediate, early", {.isPause = true}, 0.5, 1},
      {"intermediate, after its scene began", {.isPause = true}, 2.0, 0},
      {"detach", {.isDetatch = true}, 2.0, 1},
      {"final", {.playAnimation = false}, 0.5, 0},
  };
  for (const Case& c : cases) {
    build(0, {c.platform});
    ASSERT_TRUE(untilStopped()) << c.kind;
    run(c.leaveAfter);
    moveTrainBy(200);
    run(3);
    EXPECT_EQ(count("L_F_0"), c.failures) << c.kind;
    EXPECT_EQ(shown("UI/GameOver"), c.failures > 0) << c.kind;
    events.clear();
  }
}

TEST_F(StationStop, PassingThroughAnIntermediatePlatformFails) {
  build(-60, {{.isPause = true}});
  driveUntilZ(100);
  EXPECT_FALSE(platform().alreadyCalled);
  // Failure follows the departure by a second and a quarter, so 1.3 s is enough; a count of one
  // shows that it is reported once.
  run(1.3);
  EXPECT_EQ(count("L_F_0"), 1);
}

TEST_F(StationStop, TheFailureSaysWhichStopWentWrongAndHow) {
  struct Case {
    const char* kind;
    Platform platform;
    const char* reason;  // "" when nothing went wrong
  };
  const Case cases[] = {
      {"through an intermediate platform", {.isPause = true}, "You left Platform0 too early"},
      {"through a detach platform", {.isDetatch = true}, "You left Platform0 before uncoupling"},
      {"through a final platform", {}, "You ran past the platform at Platform0"},
  };
  for (const Case& c : cases) {
    build(-60, {c.platform});
    driveUntilZ(100);
    run(0.5);
    // A backward search from position 0 can match only at the very start, so the result is 0
    // exactly when the text begins with the reason; whatever follows is not compared.
    EXPECT_EQ(ui().failureReason().rfind(c.reason, 0), 0u) << c.kind << ": " << ui().failureReason();
  }
}

TEST_F(StationStop, WagonsAndOtherBodiesNeverCount) {
  // The volume covers the wagon (12 m behind the locomotive) and a stray body, not the locomotive.
  build(0, {{.z = -12, .length = 4, .isPause = true}});
  auto& stray = scene().createObject("Stray");
  stray.transform().localPosition = Vec3(0, 0, -12);
  addBody(stray);
  run(3);
  EXPECT_FALSE(platform().alreadyCalled);
  // This takes the wagon out of the volume as well. Its departure must not fail the level, because
  // the locomotive was never inside.
  moveTrainBy(200);
  run(3);
  EXPECT_EQ(count("L_F_0"), 0);
}

}  // namespace
}  // namespace railhead
