/*
 * Walks one agent over simulated time and checks where it stands. The walker helper loads a scene
 * with the agent at height 1 and speed 2; setDestination gives it a path, and run lets frames pass
 * that move it along the ground until it arrives or the path is reset.
 */
#include "platform/spline/NavMeshAgent.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace railhead {
namespace {

class NavAgents : public ::testing::Test, public testing::EngineFixture {
 protected:
  NavMeshAgent& walker() {
    load([](Scene& s) {
      auto& o = s.createObject("Passenger");
      o.transform().localPosition = Vec3(0, 1, 0);
      o.add<NavMeshAgent>().speed = 2;
    });
    return *scene().find("Passenger")->get<NavMeshAgent>();
  }
};

TEST_F(NavAgents, WalksStraightAcrossTheGroundAndArrives) {
  NavMeshAgent& agent = walker();
  Transform& t = agent.transform();
  agent.setDestination(Vec3(6, 5, 8));  // 10 away on the ground; the height is not the agent's to change
  EXPECT_TRUE(agent.hasPath());
  // The ground distance is the root of 6² + 8², which is 10; the height difference of 4 is left
  // out.
  EXPECT_FLOAT_EQ(agent.remainingDistance(), 10.0f);
  run(2.5);
  // 2.5 seconds at speed 2 cover 5 of the 10 units.
  EXPECT_NEAR(agent.remainingDistance(), 5.0f, 0.05f);
  EXPECT_NEAR(t.position().x / t.position().z, 6.0f / 8.0f, 1e-4f);
  EXPECT_EQ(t.position().y, 1.0f);
  EXPECT_NEAR(glm::dot(t.forward(), glm::normalize(Vec3(6, 0, 8))), 1.0f, 1e-4f);
  // The walk needs 5 seconds and gets 5.5, so the agent must stop on the target instead of
  // overshooting.
  run(3.0);
  EXPECT_FALSE(agent.hasPath());
  EXPECT_EQ(agent.remainingDistance(), 0.0f);
  EXPECT_NEAR(t.position().x, 6.0f, 1e-5f);
  EXPECT_NEAR(t.position().z, 8.0f, 1e-5f);
}

TEST_F(NavAgents, StandsStillWhenPausedOrReset) {
  NavMeshAgent& agent = walker();
  agent.setDestination(Vec3(0, 0, 10));
  engine.time().timeScale = 0;
  run(1.0);
  // A time scale of 0 halts the agent but keeps its path, so it walks on once time runs again.
  EXPECT_FLOAT_EQ(agent.remainingDistance(), 10.0f);
  engine.time().timeScale = 1;
  run(1.0);
  agent.resetPath();
  Vec3 stoppedAt = agent.transform().position();
  run(1.0);
  EXPECT_FALSE(agent.hasPath());
  EXPECT_EQ(agent.transform().position(), stoppedAt);
  EXPECT_NEAR(stoppedAt.z, 2.0f, 0.05f);
}

}  // namespace
}  // namespace railhead
