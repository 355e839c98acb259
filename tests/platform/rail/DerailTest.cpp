#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/physics/Collision.h"
#include "support/RailScene.h"

namespace railhead {
namespace {

// What the ground around the tracks hears: collision enters, counted by the tag of the body.
struct GroundProbe final : Component {
  std::map<std::string, int> hits;
  void onCollisionEnter(const Collision& c) override { ++hits[c.gameObject->tag()]; }
};

// A 100 m line (z 0 to 100) with a branch beyond it, and solid ground 1 m below the rails.
class Derail : public ::testing::Test, public testing::RailScene {
 protected:
  void build(bool branchActive) {
    load([=](Scene& s) {
      auto& line = addPiece(s, "Line", {{0, 0, 0}, {0, 0, 100}});
      auto& branch = addPiece(s, "Branch", {{0, 0, 100}, {0, 0, 300}}, branchActive);
      line.next = {&branch};
      GameObject& ground = s.createObject("Ground");
      auto& box = ground.add<BoxCollider>();
      box.center = Vec3(0, -1.5f, 0);
      box.size = Vec3(400, 1, 2000);
      ground.add<GroundProbe>();
      addTrain(s, {0, 0, 60}, 3);
    });
  }
  int groundHits(const std::string& tag) {
    auto& hits = scene().find("Ground")->get<GroundProbe>()->hits;
    return hits.count(tag) ? hits.at(tag) : 0;
  }
};

TEST_F(Derail, RunningPastTheLastActivePieceLeavesTheRailsOntoTheGroundOnce) {
  struct Case {
    bool branchActive;
    float endsAt;  // where the rails run out
  };
  for (const Case& c : {Case{false, 100}, Case{true, 300}}) {
    build(c.branchActive);
    driveUntilZ(c.endsAt - 1);
    EXPECT_FALSE(loco().derailed()) << "branch " << c.branchActive;
    EXPECT_EQ(groundHits("Player") + groundHits("Wagon"), 0);
    run(0.5);
    ASSERT_TRUE(loco().derailed()) << "branch " << c.branchActive;
    Rigidbody& body = *scene().find("Train/Loco")->get<Rigidbody>();
    EXPECT_FALSE(body.isKinematic);
    EXPECT_TRUE(body.useGravity);
    EXPECT_EQ(loco().currentSpeed(), 0.0f);
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(wagon(n).derailed()) << n;

    run(5);  // falls, lands and slides along the ground
    EXPECT_EQ(groundHits("Player"), 1) << "branch " << c.branchActive;
    EXPECT_EQ(groundHits("Wagon"), 3) << "branch " << c.branchActive;
    EXPECT_NEAR(positionOf("Train/Loco").y, -1.0f, 0.05f);  // resting on the ground
    EXPECT_GT(positionOf("Train/Loco").z, c.endsAt);
  }
}

TEST_F(Derail, BackingOffTheStartOfTheTrackDerailsTheWholeTrainToo) {
  build(true);
  loco().acceleration = -1;  // the last wagon runs off the start at z 0
  run(8);
  EXPECT_TRUE(loco().derailed());
  EXPECT_TRUE(wagon(3).derailed());
  EXPECT_EQ(groundHits("Player"), 1);
}

}  // namespace
}  // namespace railhead
