#include <gtest/gtest.h>

#include <set>
#include <string>

#include "driving/ArrowSignal.h"
#include "driving/CollisionMasks.h"
#include "driving/CrossingEnablers.h"
#include "driving/CrossingVehicle.h"
#include "driving/DrivingFixture.h"
#include "platform/base/Callable.h"
#include "platform/media/Animation.h"

namespace railhead {
namespace {

// A line with a road crossing's volume at z 60 (two cars, a red and a green light, a warning)
// and a rail crossing's volume at z 200; the train (one wagon) starts at z 0. The cars' road
// runs along x: their parent is turned a quarter so that its z axis points to world +x.
class Traffic : public ::testing::Test, public testing::DrivingScene {
 protected:
  void build(Callable<void(Scene&)> more = {}) {
    loadLevel([more](Scene& s) {
      addPiece(s, "Line", {{0, 0, -300}, {0, 0, 2000}});
      auto& road = s.createObject("Road");
      road.transform().setEulerAngles(Vec3(0, 90, 0));
      auto& crossing = s.createObject("RoadCrossing");
      crossing.transform().localPosition = Vec3(0, 0, 60);
      auto& volume = crossing.add<BoxCollider>();
      volume.isTrigger = true;
      volume.size = Vec3(12, 4, 2);
      auto& enabler = crossing.add<AICarsEnabler>();
      for (int i = 0; i < 2; ++i) {
        auto& car = s.createObject("Car" + std::to_string(i), &road);
        car.transform().localPosition = Vec3(0, 0, -10.0f * static_cast<float>(i + 1));
        auto& ai = car.add<AICar>();
        ai.speed = 0.25f;
        ai.limit = 0;
        ai.cars = objects(s, car, "Look", 3);
        enabler.AICars.push_back(&car);
      }
      enabler.warningSign = &s.createObject("RoadWarning");
      enabler.warningSign->setActive(false);
      enabler.redLights = {&s.createObject("Red")};
      enabler.redLights[0]->setActive(false);
      enabler.greenLights = {&s.createObject("Green")};
      enabler.timeToWait = 3;

      auto& rail = s.createObject("RailCrossing");
      rail.transform().localPosition = Vec3(0, 0, 200);
      rail.add<BoxCollider>().isTrigger = true;
      auto& trainEnabler = rail.add<AITrainEnabler>();
      auto& crossingTrain = s.createObject("CrossingTrain");
      auto& ai = s.createObject("Engine", &crossingTrain).add<AITrain>();
      ai.speed = 0.5f;
      ai.limit = 100;
      ai.trains = objects(s, ai.gameObject(), "Look", 1);
      trainEnabler.AITrain = &crossingTrain;
      trainEnabler.warningSign = &s.createObject("RailWarning");
      trainEnabler.warningSign->setActive(false);
      trainEnabler.redLights = {&s.createObject("RailRed")};
      trainEnabler.redLights[0]->setActive(false);

      addTrain(s, {0, 0, 0}, 1);
      if (more) more(s);
    });
  }
  AICar& car(int i) { return *scene().find("Road/Car" + std::to_string(i))->get<AICar>(); }
  void enterRoadCrossing(const char* body) {
    scene().find("RoadCrossing")->get<AICarsEnabler>()->onTriggerEnter(*scene().find(body)->get<Collider>());
  }
};

TEST_F(Traffic, EachVehicleShowsOneOfItsLooksAndWaitsSwitchedOff) {
  std::set<int> seen;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    engine.random().reseed(seed);
    build();
    int shownLook = -1, shownCount = 0;
    for (int i = 0; i < 3; ++i)
      if (shown("Road/Car0/Look" + std::to_string(i))) shownLook = i, ++shownCount;
    EXPECT_EQ(shownCount, 1) << seed;
    seen.insert(shownLook);
    EXPECT_FALSE(car(0).enabled());
    EXPECT_TRUE(shown("Road/Car0"));
  }
  EXPECT_EQ(seen.size(), 3u);
  Vec3 before = positionOf("Road/Car0");
  frames(10);
  EXPECT_EQ(positionOf("Road/Car0"), before);
}

TEST_F(Traffic, ReleasedCarsCoverTheSameRoadPerRealSecondAtAnyFrameRateEvenWhilePaused) {
  // speed 0.25 is a quarter metre per 1/60 s: 15 m in a real second, however it is cut up.
  for (int fps : {20, 60, 144}) {
    SCOPED_TRACE(fps);
    build();
    enterRoadCrossing("Train/Loco");
    ASSERT_TRUE(car(0).enabled());
    engine.time().timeScale = 0.0f;
    Vec3 start = positionOf("Road/Car0");
    for (int i = 0; i < fps / 2; ++i) engine.frame(1.0 / fps);
    EXPECT_NEAR(positionOf("Road/Car0").x - start.x, 7.5f, 1e-3f);  // along the road, world +x
    EXPECT_NEAR(positionOf("Road/Car0").z, start.z, 1e-4f);
  }
  frames(100);
  EXPECT_NEAR(scene().find("Road/Car0")->transform().localPosition.z, 0.0f, 0.25f);  // parked at its limit
  Vec3 parked = positionOf("Road/Car0");
  frames(10);
  EXPECT_EQ(positionOf("Road/Car0"), parked);
}

TEST_F(Traffic, AVehicleAlreadyAtOrPastItsLimitNeverMoves) {
  build();
  scene().find("Road/Car0")->transform().localPosition.z = 0.0f;
  scene().find("Road/Car1")->transform().localPosition.z = 5.0f;
  enterRoadCrossing("Train/Loco");
  frames(20);
  EXPECT_EQ(scene().find("Road/Car0")->transform().localPosition.z, 0.0f);
  EXPECT_EQ(scene().find("Road/Car1")->transform().localPosition.z, 5.0f);
}

TEST_F(Traffic, RoadLightsAreRedForTwoGameSecondsThenTimeToWaitRealSeconds) {
  build();
  enterRoadCrossing("Train/Loco");
  auto state = [&] { return std::tuple{shown("RoadWarning"), shown("Red"), shown("Green")}; };
  EXPECT_EQ(state(), std::tuple(true, true, false));
  run(1.0);
  engine.time().timeScale = 0.0f;  // paused while the warning shows: it keeps showing
  run(1.5);
  EXPECT_EQ(state(), std::tuple(true, true, false));
  engine.time().timeScale = 1.0f;
  run(0.9);
  EXPECT_EQ(state(), std::tuple(true, true, false));
  run(0.2);  // two seconds of game time: the sign goes, the lights stay red
  EXPECT_EQ(state(), std::tuple(false, true, false));
  engine.time().timeScale = 0.0f;  // the real-time wait (from 3.5 s real) runs on through a pause
  run(2.7);
  EXPECT_EQ(state(), std::tuple(false, true, false));
  run(0.4);
  EXPECT_EQ(state(), std::tuple(false, false, true));
}

TEST_F(Traffic, TheFirstBodyConsumesACrossingAndASecondPassDoesNothing) {
  build([](Scene& s) {
    auto& stray = s.createObject("Stray");  // standing in the road crossing's volume, off the line
    stray.transform().localPosition = Vec3(4, 0, 60);
    addBody(stray);
  });
  frames(2);
  EXPECT_TRUE(shown("RoadWarning"));
  EXPECT_FALSE(scene().find("RoadCrossing")->get<BoxCollider>()->enabled());
  EXPECT_FALSE(shown("Red"));
  EXPECT_TRUE(shown("Green"));
  driveUntilZ(250);  // the locomotive through both crossings
  EXPECT_FALSE(car(0).enabled());
  EXPECT_FALSE(shown("Red"));
  EXPECT_TRUE(scene().find("CrossingTrain/Engine")->get<AITrain>()->enabled());
  EXPECT_TRUE(shown("RailRed"));

  run(8);  // both warnings are over
  EXPECT_FALSE(shown("RailWarning"));
  driveUntilZ(-20, -1);  // and back through both
  EXPECT_FALSE(shown("RailWarning"));
  EXPECT_FALSE(shown("RoadWarning"));
  EXPECT_TRUE(shown("RailRed"));  // for good
  EXPECT_FALSE(car(1).enabled());
}

TEST_F(Traffic, IgnoreCollisionCoversTheListedTrainsActiveCollidersFromTheStart) {
  // Listed before the train in the scene: the train's colliders are there to be found.
  loadLevel([](Scene& s) {
    auto& wall = s.createObject("Wall");
    wall.add<BoxCollider>();
    auto& ignore = wall.add<IgnoreCollision>();
    auto& train = s.createObject("Train");
    ignore.trainsToIgnore = {&train};
    for (const char* name : {"Loco", "Wagon", "Stored"}) {
      auto& o = s.createObject(name, &train);
      addBody(o);
    }
    s.find("Train/Stored")->setActive(false);
  });
  Collider& wall = *scene().find("Wall")->get<Collider>();
  EXPECT_EQ(scene().find("Wall")->get<IgnoreCollision>()->thisCollider, &wall);
  EXPECT_TRUE(physics.isIgnoringCollision(wall, *scene().find("Train/Loco")->get<Collider>()));
  EXPECT_TRUE(physics.isIgnoringCollision(wall, *scene().find("Train/Wagon")->get<Collider>()));
  EXPECT_FALSE(physics.isIgnoringCollision(wall, *scene().find("Train/Stored")->get<Collider>()));
}

TEST_F(Traffic, ALocomotiveInAnOnDemandVolumeMakesThePartnerIgnoreItsWholeTrain) {
  build([](Scene& s) {
    auto& a = s.createObject("Gate");  // away from the train, which the test moves in by hand
    a.transform().localPosition = Vec3(50, 0, 0);
    a.add<BoxCollider>().isTrigger = true;
    auto& b = s.createObject("Post");
    b.transform().localPosition = Vec3(60, 0, 0);
    b.add<BoxCollider>();
    a.add<IgnoreCollisionOnDemand>().neighbour = &b.add<IgnoreCollisionOnDemand>();
  });
  auto& gate = *scene().find("Gate")->get<IgnoreCollisionOnDemand>();
  Collider& post = *scene().find("Post")->get<Collider>();
  Collider& wagonCollider = *scene().find("Train/Wagon1")->get<Collider>();
  gate.onTriggerEnter(wagonCollider);
  EXPECT_FALSE(physics.isIgnoringCollision(post, wagonCollider));
  gate.onTriggerEnter(*scene().find("Train/Loco")->get<Collider>());
  EXPECT_TRUE(physics.isIgnoringCollision(post, wagonCollider));
  EXPECT_TRUE(physics.isIgnoringCollision(post, *scene().find("Train/Loco")->get<Collider>()));
}

TEST_F(Traffic, ArrowSignalPlaysItsDefaultClip) {
  build([](Scene& s) {
    auto& animation = s.createObject("Signal").add<Animation>();
    AnimationClip wave;
    wave.name = "Wave";
    wave.position = {{0, Vec3(0)}, {1, Vec3(0, 1, 0)}};
    animation.clips = {wave};
    animation.clip = "Wave";
    animation.gameObject().add<ArrowSignal>();
    s.createObject("Bare").add<ArrowSignal>();
  });
  scene().find("Signal")->get<ArrowSignal>()->PlayAnimation();
  EXPECT_EQ(scene().find("Signal")->get<Animation>()->playingClip(), "Wave");
  scene().find("Bare")->get<ArrowSignal>()->PlayAnimation();  // nothing to play
}

}  // namespace
}  // namespace railhead
