/*
 * Checks two scripted behaviours by running real frames: passengers walking between tagged trigger
 * volumes to board or alight, and a locomotive reversing to pick up wagons left behind it. Each
 * fixture builds its level in code, and loading it already runs one frame, so the components have
 * started before a test body looks at them. The passenger tests record the sequence of walking
 * targets; the coupling test moves the train and the slider separately to try each condition on
 * its own.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "driving/Detatcher.h"
#include "driving/DrivingFixture.h"
#include "driving/TrainPassenger.h"
#include "platform/media/Animation.h"
#include "platform/spline/NavMeshAgent.h"
#include "platform/rail/RailConsist.h"

namespace railhead {
namespace {

// Waypoints on a line along x: seat 0, inner door 5, door 10, outside 15, each a small trigger
// volume with its tag; a passenger walks between them with real physics.
class Passengers : public ::testing::Test, public testing::DrivingScene {
 protected:
  // The direction also sets the starting point: an alighting passenger begins at the seat (x 0), a
  // boarding one outside (x 15). Looks is the number of alternative appearances to choose from.
  void build(bool isOut, int looks) {
    loadLevel([=](Scene& s) {
      auto point = [&](const char* name, float x) {
        auto& o = s.createObject(name);
        o.setTag(name);
        o.transform().localPosition = Vec3(x, 0, 0);
        o.add<BoxCollider>().isTrigger = true;
        return &o.transform();
      };
      Transform* seat = point("Seat", 0);
      Transform* innerDoor = point("InnerDoor", 5);
      Transform* door = point("Door", 10);
      Transform* outside = point("Outside", 15);
      auto& body = s.createObject("Passenger");
      body.transform().localPosition = Vec3(isOut ? 0.0f : 15.0f, 0, 0);
      body.add<Rigidbody>().isKinematic = true;
      body.add<BoxCollider>().size = Vec3(0.5f);
      body.add<NavMeshAgent>();
      body.add<Animation>();
      auto& p = body.add<TrainPassenger>();
      p.door = door;
      p.innerDoor = innerDoor;
      p.seat = seat;
      p.outside = outside;
      p.isOut = isOut;
      p.finalStationClip.name = "Arrive";
      p.passengers = objects(s, body, "Look", looks);
    });
  }
  GameObject& passenger() { return *scene().find("Passenger"); }
  // Where the passenger walks to, in order, until it stops walking or boards.
  std::vector<float> walk() {
    // Only a change of target is recorded, so frames heading for 10, 10, 5, 5, 0 give {10, 5, 0}.
    // The 20 second limit keeps a stuck passenger from hanging the test; the targets reached so
    // far are still returned.
    std::vector<float> targets;
    for (double t = 0; t < 20; t += kFrame) {
      auto* agent = passenger().get<NavMeshAgent>();
      if (!passenger().activeSelf() || !agent->hasPath()) break;
      if (targets.empty() || targets.back() != agent->destination().x) targets.push_back(agent->destination().x);
      frames(1);
    }
    return targets;
  }
};

TEST_F(Passengers, BoardingWalksDoorInnerDoorSeatAndThenTheyAreGone) {
  build(false, 1);
  EXPECT_EQ(walk(), (std::vector<float>{10, 5, 0}));
  EXPECT_FALSE(passenger().activeSelf());
}

TEST_F(Passengers, AlightingWalksOutAndEndsWithTheFinalClipReadyButNotPlaying) {
  build(true, 1);
  EXPECT_EQ(walk(), (std::vector<float>{5, 10, 15}));
  EXPECT_TRUE(passenger().activeSelf());
  EXPECT_FALSE(passenger().get<NavMeshAgent>()->hasPath());
  auto* animation = passenger().get<Animation>();
  EXPECT_EQ(animation->clip, "Arrive");
  EXPECT_NE(animation->find("Arrive"), nullptr);
  EXPECT_FALSE(animation->isPlaying());
}

TEST_F(Passengers, ExactlyOneLookIsShown) {
  for (int looks : {1, 3}) {
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      // Reseeding comes before the build because the look is chosen while the level loads. Fixed
      // seeds make the outcome repeatable, and twenty of them must between them bring up every
      // look.
      engine.random().reseed(seed);
      build(false, looks);
      int shownLook = -1, shownCount = 0;
      for (int i = 0; i < looks; ++i)
        if (shown("Passenger/Look" + std::to_string(i))) shownLook = i, ++shownCount;
      EXPECT_EQ(shownCount, 1) << looks << " looks, seed " << seed;
      seen.insert(shownLook);
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(looks));
  }
}

// A locomotive at z 100 whose two wagons wait in a group behind it; the coupling task on its
// own object.
class CouplingTask : public ::testing::Test, public testing::DrivingScene {
 protected:
  void SetUp() override {
    loadLevel([](Scene& s) {
      addPiece(s, "Line", {{0, 0, -300}, {0, 0, 2000}});
      // The train is created without wagons; the loop below adds them under a sibling group, so
      // that moving the group moves both wagons while their local positions stay the same.
      auto& loco = addTrain(s, {0, 0, 100}, 0);
      auto& group = s.createObject("Wagons", loco.gameObject().parent());
      for (int i = 1; i <= 2; ++i) {
        auto& w = s.createObject("Wagon" + std::to_string(i), &group);
        w.setTag("Wagon");
        w.transform().localPosition = Vec3(0, 0, 100 - kGap * static_cast<float>(i));
        addBody(w);
        auto& wagon = w.add<RailWagon>();
        wagon.couplingDistance = kGap;
        loco.wagons.push_back(&wagon);
      }
      auto& task = s.createObject("Task");
      auto& d = task.add<Detatcher>();
      d.Wagons = &group;
      // Taken once the loop has filled the locomotive's list; by the end of the first frame that
      // list is empty, and the task's own copy is what remains to couple from.
      d.wagons = loco.wagons;
      d.joystick = &s.createObject("Slider").add<ThrottleSlider>();
      d.reverseInstructions = &s.createObject("ReverseHint", &task);
      d.reverseInstructions->setActive(false);
      d.forwardInstruction = &s.createObject("ForwardHint", &task);
      d.forwardInstruction->setActive(false);
      d.startCam = &s.createObject("StartCam", &task);
      d.startCam->setActive(false);
      d.platforms = objects(s, task, "Platform", 2);
    });
  }
  Detatcher& task() { return *scene().find("Task")->get<Detatcher>(); }
  void slider(float v) { task().joystick->value.y = v; }
  // Checks the list and also that the last wagon shares the locomotive's consist, since being
  // listed alone would not show that the train is joined.
  bool coupled() { return loco().wagons.size() == 2 && wagonAt(2).consist() == loco().consist(); }
  RailWagon& wagonAt(int n) { return *scene().find("Train/Wagons/Wagon" + std::to_string(n))->get<RailWagon>(); }
};

TEST_F(CouplingTask, TheWagonsWaitThirtyMetresBackUntilThePlayerReversesOntoThem) {
  EXPECT_TRUE(loco().wagons.empty());
  EXPECT_EQ(scene().find("Train/Wagons")->transform().localPosition.z, -30.0f);
  EXPECT_TRUE(shown("Task/ReverseHint"));
  EXPECT_TRUE(shown("Task/StartCam"));
  EXPECT_FALSE(shown("Task/Platform0"));
  EXPECT_EQ(task().startTrainPosition.z, 100.0f);

  // The slider is only what the task reads; driveUntilZ moves the train regardless of it. That
  // lets distance and throttle be tested apart.
  slider(-1);
  driveUntilZ(80, -1);  // 20 m back: not there yet
  EXPECT_FALSE(task().alreadyDisabled);
  slider(0);
  // At z 69 the locomotive has backed 31 m from its start at 100, past the 30 m the wagons were
  // set back.
  driveUntilZ(69, -1);  // far enough, but the throttle is still
  frames(2);
  EXPECT_FALSE(task().alreadyDisabled);
  EXPECT_FALSE(coupled());

  slider(-0.5f);
  frames(1);
  EXPECT_TRUE(task().alreadyDisabled);
  EXPECT_TRUE(coupled());
  EXPECT_EQ(loco().wagons[0], &wagonAt(1));
  // Near z 69 the first wagon, waiting at 70 - kGap, would be about a metre too close, so exact
  // spacing shows that coupling repositions the wagons.
  EXPECT_NEAR(positionOf("Train/Loco").z - positionOf("Train/Wagons/Wagon1").z, kGap, 1e-3f);
  EXPECT_FALSE(shown("Task/ReverseHint"));
  EXPECT_FALSE(shown("Task/StartCam"));
  EXPECT_TRUE(shown("Task/Platform1"));
  EXPECT_TRUE(shown("Task/ForwardHint"));

  frames(5);  // still reversing: the hint stays
  EXPECT_TRUE(shown("Task/ForwardHint"));
  // A small forward push is enough to dismiss the hint, and the wagon count afterwards shows that
  // further frames did not add the wagons a second time.
  slider(0.2f);
  frames(1);
  EXPECT_FALSE(shown("Task/ForwardHint"));
  EXPECT_EQ(loco().wagons.size(), 2u);  // coupled once, for good
}

}  // namespace
}  // namespace railhead
