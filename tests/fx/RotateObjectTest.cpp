/*
 * Checks a back-and-forth rotation by turning the object's forward vector into a yaw angle at the
 * middle and end of its legs.
 */
#include "fx/RotateObject.h"

#include <gtest/gtest.h>

#include "support/TweenFixture.h"

namespace railhead {
namespace {

class RotateObjects : public ::testing::Test, public testing::TweenFixture {};

TEST_F(RotateObjects, RocksBetweenTheSceneRotationAndTheFinalOneASecondEachWay) {
  RotateObject* rocker = nullptr;
  load([&](Scene& s) {
    auto& o = s.createObject("Arrow");
    o.transform().setEulerAngles(Vec3(0, -30, 0));
    rocker = &o.add<RotateObject>();
    rocker->finalRot = Vec3(0, 60, 0);
    rocker->ease = Ease::Linear;
  });
  auto yaw = [&] { return glm::degrees(std::atan2(rocker->transform().forward().x, rocker->transform().forward().z)); };
  run(0.5);
  // The swing from -30 to 60 covers 90 degrees, so half a second gives -30 + 45 = 15.
  EXPECT_NEAR(yaw(), 15.0f, 0.01f);
  run(0.5);
  EXPECT_NEAR(yaw(), 60.0f, 0.01f);
  run(1.0);
  EXPECT_NEAR(yaw(), -30.0f, 0.01f);
  run(1.0);
  EXPECT_NEAR(yaw(), 60.0f, 0.01f);
  // The stored start angle reads as 330, the same direction as -30, while atan2 reports yaw
  // between -180 and 180.
  EXPECT_NEAR(rocker->originalRot.y, 330.0f, 0.01f);
}

}  // namespace
}  // namespace railhead
