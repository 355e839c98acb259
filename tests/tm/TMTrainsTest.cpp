/*
 * Exercises the train, junction, crash and signal components by building small scenes and calling
 * their trigger and collision handlers directly, so no body has to be driven into another. Every
 * test creates a fresh rig, fills the scene in the callback passed to load, and afterwards finds
 * its objects again by name, path or component. Results are read from component state, from the
 * rig's log and event counts, and from the pairs the physics has been told to ignore. Time moves
 * only where a test runs it, and random choices are made repeatable by reseeding before load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/media/ParticleSystem.h"
#include "platform/physics/Collision.h"
#include "platform/rail/LocomotiveController.h"
#include "platform/rail/RailWagon.h"
#include "tm/ChangeSplineTrack.h"
#include "tm/TMEngineAndWagon.h"
#include "tm/TrainFrontCollision.h"
#include "tm/TrainRandomiser.h"
#include "tm/TrainSignal.h"
#include "tm/TrainSignalStop.h"
#include "tm/TrainSpawner.h"
#include "tm/TMFixture.h"

namespace railhead {
namespace {

using testing::TMRig;

// A train root with an engine and `wagons` wagons, each on its own follower.
GameObject& train(Scene& s, const std::string& name, int wagons, float speed = 5.0f) {
  auto& root = s.createObject(name);
  auto& randomiser = root.add<TrainRandomiser>();
  // The bound is inclusive because index 0 is the engine: with wagons = 2 this makes Engine,
  // Wagon1 and Wagon2, and with 0 an engine alone.
  for (int i = 0; i <= wagons; ++i) {
    std::string carName = i == 0 ? std::string("Engine") : std::string("Wagon");
    if (i != 0) carName += std::to_string(i);
    auto& car = TMRig::car(s, root, carName);
    auto& follower = car.add<PathFollower>();
    // All cars start at the same speed, so a test can tell a held car (0) from a restarted one by
    // reading any follower of the train.
    follower.setFollowSpeed(speed);
    auto& role = car.add<TMEngineAndWagon>();
    role.isEngine = i == 0;
    role.isWagon = i != 0;
    // The engine is pushed first, so it sits at index 0 with the wagons behind it in order.
    randomiser.splineFollowers.push_back(&car);
  }
  return root;
}

// A straight three-point track along z. Only x differs between tracks, which keeps Main (0), Left
// (-10) and Right (10) from overlapping; callers may drop the returned reference and look the
// track up by name.
Spline& spline(Scene& s, const std::string& name, float x) {
  auto& sp = s.createObject(name).add<Spline>();
  sp.points = {Vec3(x, 0, 0), Vec3(x, 0, 50), Vec3(x, 0, 100)};
  return sp;
}

// B is due after 4 seconds of game time. The run plays 1.0, pauses for 2.0, then plays 2.9, which
// makes 3.9 and leaves B hidden; 0.2 more makes 4.1 and shows it. Had the pause counted, B would
// have appeared at 5.9. Another 4.0 reaches 8.1, past C's turn at 8.
TEST(TMTrains, SpawnerReleasesOnGameTimeAndAPauseDelaysTheNextTrain) {
  TMRig rig;
  rig.load({3}, [](Scene& s) {
    auto& spawner = s.createObject("Spawner").add<TrainSpawner>();
    spawner.timeBetweenEachSpawn = 4;
    for (const char* n : {"A", "B", "C"}) spawner.trains.push_back(&s.createObject(n));
  });
  // The lookup must find hidden objects too, since B is dereferenced while it is still inactive.
  auto shown = [&](const char* n) { return rig.scene().find(n)->activeSelf(); };
  EXPECT_TRUE(shown("A"));
  EXPECT_FALSE(shown("B"));
  rig.fx.run(1.0);
  rig.fx.engine.time().timeScale = 0.0f;
  rig.fx.run(2.0);
  rig.fx.engine.time().timeScale = 1.0f;
  rig.fx.run(2.9);
  EXPECT_FALSE(shown("B"));
  rig.fx.run(0.2);
  EXPECT_TRUE(shown("B"));
  rig.fx.run(4.0);
  EXPECT_TRUE(shown("C"));
}

// One seed can show only one look, so thirty seeds are tried and the looks collected in a set. The
// seeds are fixed, so the outcome is the same on every run.
TEST(TMTrains, OneLookForTheEngineAndItsWagonsAndEveryLookTurnsUp) {
  std::set<int> seen;
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    TMRig rig;
    // Reseeding has to come before load, because the look is already chosen by the time load
    // returns.
    rig.fx.engine.random().reseed(seed);
    rig.load({1}, [](Scene& s) {
      auto& root = s.createObject("Train");
      auto& r = root.add<TrainRandomiser>();
      // The same three names repeat in four lists under one root, so a path cannot tell the twelve
      // objects apart. The checks therefore go through the pointers in the lists.
      for (auto* list : {&r.engines, &r.wagons1, &r.wagons2, &r.wagons3})
        for (const char* look : {"Look0", "Look1", "Look2"}) list->push_back(&s.createObject(look, &root));
    });
    auto& r = *rig.scene().findOne<TrainRandomiser>();
    int look = -1;
    for (int i = 0; i < 3; ++i)
      if (r.engines[i]->activeSelf()) look = i;
    // Stops the test when no engine is shown. With look still -1, the wagon checks below would
    // pass on a train that is entirely hidden.
    ASSERT_GE(look, 0);
    for (auto* list : {&r.wagons1, &r.wagons2, &r.wagons3})
      for (int i = 0; i < 3; ++i) EXPECT_EQ((*list)[i]->activeSelf(), i == look);
    seen.insert(look);
  }
  EXPECT_EQ(seen.size(), 3u);
}

TEST(TMTrains, ALookTheLevelGivesIsWornAndOneOutOfRangeIsLoggedAndDrawnWithTheSameSeededDraws) {
  struct Case {
    int given;
    int worn;  // -1: any, drawn
    bool logged;
  };
  // With three looks the valid indices are 0 to 2. A look of -1 asks for a draw and logs nothing,
  // while 3, one past the end, and -7 are drawn as well but leave a log line.
  for (Case c : {Case{2, 2, false}, Case{0, 0, false}, Case{-1, -1, false}, Case{3, -1, true}, Case{-7, -1, true}}) {
    for (uint64_t seed = 1; seed <= 4; ++seed) {
      SCOPED_TRACE("look " + std::to_string(c.given) + ", seed " + std::to_string(seed));
      TMRig rig;
      rig.fx.engine.random().reseed(seed);
      rig.load({1}, [&](Scene& s) {
        auto& root = s.createObject("Train");
        auto& r = root.add<TrainRandomiser>();
        r.look = c.given;
        for (auto* list : {&r.engines, &r.wagons1, &r.wagons2, &r.wagons3})
          for (const char* look : {"Look0", "Look1", "Look2"}) list->push_back(&s.createObject(look, &root));
      });
      auto& r = *rig.scene().findOne<TrainRandomiser>();
      // Counting the visible engines catches two looks worn at once, which the index alone would
      // hide because the loop keeps the last one.
      int worn = -1, shown = 0;
      for (int i = 0; i < 3; ++i)
        if (r.engines[i]->activeSelf()) worn = i, ++shown;
      EXPECT_EQ(shown, 1);
      // For a drawn look any index will do, so only the single visible engine and its matching
      // wagons are required.
      if (c.worn >= 0) {
        EXPECT_EQ(worn, c.worn);
      }
      for (auto* list : {&r.wagons1, &r.wagons2, &r.wagons3})
        for (int i = 0; i < 3; ++i) EXPECT_EQ((*list)[i]->activeSelf(), i == worn);
      bool logged = std::any_of(rig.logs.begin(), rig.logs.end(),
                                [](const std::string& l) { return l.find("TrainRandomiser: look") != std::string::npos; });
      EXPECT_EQ(logged, c.logged);

      // What is drawn after the train is what a train of drawn look leaves: a level that gives
      // its trains their looks plays the rest of its seeded run unchanged.
      TMRig drawn;
      // The second rig gets the same seed and the same number of engine looks but leaves the look
      // at its default. Its wagon lists stay empty, so choosing wagons must not cost draws of its
      // own.
      drawn.fx.engine.random().reseed(seed);
      drawn.load({1}, [](Scene& s) {
        auto& r = s.createObject("Train").add<TrainRandomiser>();
        for (const char* look : {"Look0", "Look1", "Look2"}) r.engines.push_back(&s.createObject(look));
      });
      // Compares the next number from each generator. They agree only if both trains used up the
      // same draws, so a given look must still consume the draw it does not need.
      EXPECT_EQ(rig.fx.engine.random().range(0, 1000000), drawn.fx.engine.random().range(0, 1000000));
    }
  }
}

TEST(TMTrains, TheEngineChoosesTheRouteForItsWagonsAndEachCarPassesAJunctionOnce) {
  TMRig rig;
  rig.load({1}, [](Scene& s) {
    spline(s, "Main", 0);
    spline(s, "Left", -10);
    spline(s, "Right", 10);
    auto& junction = s.createObject("Junction");
    junction.add<BoxCollider>().isTrigger = true;
    junction.add<ChangeSplineTrack>().splineToSet = s.find("Left")->get<Spline>();
    train(s, "T", 2);
  });
  auto* junction = rig.scene().find("Junction")->get<ChangeSplineTrack>();
  // The name is taken by value so that insert can edit the copy: "Engine" becomes "T/Engine".
  auto car = [&](std::string n) { return rig.scene().find(n.insert(0, "T/")); };
  junction->onTriggerEnter(*car("Engine")->get<Collider>());
  auto* left = rig.scene().find("Left")->get<Spline>();
  EXPECT_EQ(car("Engine")->get<PathFollower>()->spline(), left);
  EXPECT_EQ(car("Engine")->get<PathFollower>()->direction(), FollowDirection::Backward);
  // Wagon2 has not touched the junction yet. Its route was handed over at the moment the engine
  // passed.
  EXPECT_EQ(car("Wagon2")->get<TMEngineAndWagon>()->splineToFollow, left);

  // The player switches the junction before the wagons get there: they still follow the engine.
  junction->splineToSet = rig.scene().find("Right")->get<Spline>();
  junction->onTriggerEnter(*car("Wagon1")->get<Collider>());
  EXPECT_EQ(car("Wagon1")->get<PathFollower>()->spline(), left);
  // Ignoring is set per pair of colliders, so a car that has passed cannot trigger this junction
  // again while the cars behind it still can.
  EXPECT_TRUE(rig.physics.isIgnoringCollision(*junction->get<Collider>(), *car("Wagon1")->get<Collider>()));
  EXPECT_TRUE(rig.physics.isIgnoringCollision(*junction->get<Collider>(), *car("Engine")->get<Collider>()));
}

TEST(TMTrains, DirectionsAfterAJunction) {
  struct Case {
    bool engine, noBackward, noToBackward;
    FollowDirection expected;
  };
  // An engine turns Backward unless the junction has noBackward. A wagon also defaults to
  // Backward, and either the junction's noBackward or its own noToBackward keeps it Forward.
  for (Case c : {Case{true, false, false, FollowDirection::Backward}, Case{true, true, false, FollowDirection::Forward},
                 Case{false, false, false, FollowDirection::Backward}, Case{false, false, true, FollowDirection::Forward},
                 Case{false, true, false, FollowDirection::Forward}}) {
    TMRig rig;
    rig.load({1}, [c](Scene& s) {
      spline(s, "Main", 0);
      auto& junction = s.createObject("Junction");
      junction.add<BoxCollider>().isTrigger = true;
      auto& change = junction.add<ChangeSplineTrack>();
      change.splineToSet = s.find("Main")->get<Spline>();
      change.noBackward = c.noBackward;
      train(s, "T", 1);
      auto* wagon = s.find("T/Wagon1")->get<TMEngineAndWagon>();
      wagon->noToBackward = c.noToBackward;
      // In the wagon cases no engine passes the junction first, so the route it would have handed
      // over is set by hand.
      wagon->splineToFollow = s.find("Main")->get<Spline>();
    });
    GameObject* car = rig.scene().find(c.engine ? "T/Engine" : "T/Wagon1");
    rig.scene().find("Junction")->get<ChangeSplineTrack>()->onTriggerEnter(*car->get<Collider>());
    // The flags print as digits on failure, so "100" means an engine with neither flag and "001" a
    // wagon with noToBackward.
    EXPECT_EQ(car->get<PathFollower>()->direction(), c.expected)
        << c.engine << c.noBackward << c.noToBackward;
  }
}

// Builds what a car's collision handler receives when it strikes `other`. The point `at` is the
// only contact, so it is also where the explosion is expected.
Collision hit(GameObject& other, Vec3 at) {
  Collision c;
  c.collider = other.get<Collider>();
  c.gameObject = &other;
  c.contacts.push_back({at, Vec3(0, 0, 1)});
  return c;
}

TEST(TMTrains, ACrashBetweenTwoTrainsExplodesOnceAndSilencesLaterCrashes) {
  TMRig rig;
  rig.load({2}, [](Scene& s) {
    train(s, "A", 1);
    train(s, "B", 1);
    train(s, "C", 1);
    auto& boom = s.createObject("Boom");
    // Boom starts hidden, so finding it active later proves that a crash turned it on.
    boom.setActive(false);
    boom.add<ParticleSystem>();
    for (const char* car : {"A/Engine", "A/Wagon1", "B/Engine", "C/Engine"})
      s.find(car)->get<TMEngineAndWagon>()->explosion = &boom;
  });
  auto car = [&](const char* n) { return rig.scene().find(n); };
  auto* a = car("A/Engine")->get<TMEngineAndWagon>();
  a->onCollisionEnter(hit(*car("A/Wagon1"), Vec3(0)));  // its own wagon: no crash
  EXPECT_FALSE(rig.manager().explosionOccured);
  // Both trains report the same impact, as physics would call each side in turn, and then a third
  // train crashes elsewhere. Boom must stay at (3, 0, 7): a move to (9, 0, 9) would mean the later
  // crash was handled too.
  a->onCollisionEnter(hit(*car("B/Engine"), Vec3(3, 0, 7)));
  car("B/Engine")->get<TMEngineAndWagon>()->onCollisionEnter(hit(*car("A/Engine"), Vec3(3, 0, 7)));
  car("C/Engine")->get<TMEngineAndWagon>()->onCollisionEnter(hit(*car("B/Engine"), Vec3(9, 0, 9)));
  EXPECT_TRUE(rig.manager().explosionOccured);
  EXPECT_EQ(rig.logged("Collided!!"), 1);
  EXPECT_EQ(rig.count("L_F_12"), 1);
  EXPECT_TRUE(car("Boom")->activeSelf());
  EXPECT_EQ(car("Boom")->transform().position(), Vec3(3, 0, 7));
  EXPECT_TRUE(car("Boom")->get<ParticleSystem>()->isPlaying());
}

TEST(TMTrains, FrontTriggerEndsTheLevelForRailVehiclesOnlyAndOnlyOnce) {
  TMRig rig;
  rig.load({1}, [](Scene& s) {
    auto& boom = s.createObject("Boom");
    boom.setActive(false);
    for (const char* name : {"FrontA", "FrontB"}) {
      auto& f = s.createObject(name);
      // Character 5 is the letter after "Front", so FrontA stands at x = 4 and FrontB at x = -4.
      // Boom's final position then tells which of them fired.
      f.transform().localPosition = Vec3(name[5] == 'A' ? 4.0f : -4.0f, 0, 0);
      f.add<BoxCollider>().isTrigger = true;
      f.add<TrainFrontCollision>().explosion = &boom;
    }
    // The two cars differ in the RailWagon component: the one without it must pass the front
    // trigger with no effect.
    TMRig::car(s, s.createObject("TMOnly"), "Car");
    TMRig::car(s, s.createObject("Rail"), "Wagon", "Wagon").add<RailWagon>();
  });
  auto* front = rig.scene().find("FrontA")->get<TrainFrontCollision>();
  front->onTriggerEnter(*rig.scene().find("TMOnly/Car")->get<Collider>());
  EXPECT_FALSE(rig.manager().explosionOccured);
  front->onTriggerEnter(*rig.scene().find("Rail/Wagon")->get<Collider>());
  EXPECT_EQ(rig.logged("Hit!!!!"), 1);
  EXPECT_EQ(rig.scene().find("Boom")->transform().position(), Vec3(4, 0, 0));
  EXPECT_FALSE(rig.scene().find("FrontB")->get<TrainFrontCollision>()->enabled());
  // Calling the handler by hand reaches it even though the component is disabled, so the handler
  // itself has to turn the second hit away.
  rig.scene().find("FrontB")->get<TrainFrontCollision>()->onTriggerEnter(*rig.scene().find("Rail/Wagon")->get<Collider>());
  EXPECT_EQ(rig.logged("Hit!!!!"), 1);
  EXPECT_EQ(rig.count("L_F_12"), 1);
}

TEST(TMSignals, RedZoneHoldsATrainAndGreenRestartsItAtItsEntrySpeed) {
  TMRig rig;
  rig.load({1}, [](Scene& s) {
    train(s, "Early", 1, 7.0f);  // present before the zone first shows
    auto& signal = s.createObject("Signal");
    signal.add<BoxCollider>().isTrigger = true;
    auto& ts = signal.add<TrainSignal>();
    // The zone is a child of the signal, hence the path "Signal/Zone". It is hidden while the
    // signal is green and shown while it is red.
    auto& zone = s.createObject("Zone", &signal);
    zone.add<BoxCollider>().isTrigger = true;
    zone.add<TrainSignalStop>();
    ts.signalStopper = &zone;
    ts.redLights.push_back(&s.createObject("Red", &signal));
    ts.greenLights.push_back(&s.createObject("Green", &signal));
  });
  auto find = [&](const char* n) { return rig.scene().find(n); };
  EXPECT_FALSE(find("Signal/Zone")->activeSelf());
  EXPECT_TRUE(find("Signal/Green")->activeSelf());
  find("Signal")->get<TrainSignal>()->onTap();
  EXPECT_TRUE(find("Signal/Zone")->activeSelf());
  EXPECT_TRUE(find("Signal/Red")->activeSelf());
  // Wagons already in the scene when the zone first showed pass it unnoticed.
  EXPECT_TRUE(rig.physics.isIgnoringCollision(*find("Signal/Zone")->get<Collider>(),
                                              *find("Early/Wagon1")->get<Collider>()));

  auto* zone = find("Signal/Zone")->get<TrainSignalStop>();
  // Only the engine enters, yet Wagon1 stops as well: the zone halts the whole train through its
  // engine and keeps the entry speed of 7 for the restart.
  zone->onTriggerEnter(*find("Early/Engine")->get<Collider>());
  EXPECT_FLOAT_EQ(find("Early/Engine")->get<PathFollower>()->followSpeed(), 0.0f);
  EXPECT_FLOAT_EQ(find("Early/Wagon1")->get<PathFollower>()->followSpeed(), 0.0f);
  EXPECT_FLOAT_EQ(zone->followSpeedWhenEnter, 7.0f);

  find("Signal")->get<TrainSignal>()->ToggleSignal();
  EXPECT_FALSE(find("Signal/Zone")->activeSelf());
  EXPECT_FLOAT_EQ(find("Early/Engine")->get<PathFollower>()->followSpeed(), 7.0f);
  EXPECT_FLOAT_EQ(find("Early/Wagon1")->get<PathFollower>()->followSpeed(), 7.0f);
}

// The zone has a single slot for the entry speed and the train to restart. Second overwrites
// First's 4 with its own 6, so hiding the zone sets Second going at 6 and leaves First at 0.
TEST(TMSignals, WithTwoTrainsInTheZoneOnlyTheLastRecordedRestarts) {
  TMRig rig;
  rig.load({1}, [](Scene& s) {
    auto& zone = s.createObject("Zone");
    zone.setActive(false);
    zone.add<BoxCollider>().isTrigger = true;
    zone.add<TrainSignalStop>();
    train(s, "First", 0, 4.0f);
    train(s, "Second", 0, 6.0f);
  });
  auto find = [&](const char* n) { return rig.scene().find(n); };
  find("Zone")->setActive(true);
  auto* zone = find("Zone")->get<TrainSignalStop>();
  zone->onTriggerEnter(*find("First/Engine")->get<Collider>());
  zone->onTriggerEnter(*find("Second/Engine")->get<Collider>());
  // No TrainSignal is involved here, so the release comes from the zone itself when it is
  // deactivated.
  find("Zone")->setActive(false);
  EXPECT_FLOAT_EQ(find("First/Engine")->get<PathFollower>()->followSpeed(), 0.0f);
  EXPECT_FLOAT_EQ(find("Second/Engine")->get<PathFollower>()->followSpeed(), 6.0f);
}

TEST(TMSignals, AZoneBrakesARailroadLocomotiveHard) {
  TMRig rig;
  rig.load({1}, [](Scene& s) {
    auto& zone = s.createObject("Zone");
    zone.add<BoxCollider>().isTrigger = true;
    zone.add<TrainSignalStop>();
    // This car has a LocomotiveController and is given no PathFollower here, so the zone stops it
    // by setting the brake to 2 rather than by zeroing a follow speed.
    TMRig::car(s, s.createObject("Rail"), "Loco", "Player").add<LocomotiveController>();
  });
  auto* loco = rig.scene().find("Rail/Loco");
  rig.scene().find("Zone")->get<TrainSignalStop>()->onTriggerEnter(*loco->get<Collider>());
  EXPECT_FLOAT_EQ(loco->get<LocomotiveController>()->brake, 2.0f);
}

}  // namespace
}  // namespace railhead
