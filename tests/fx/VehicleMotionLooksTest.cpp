#include <gtest/gtest.h>

#include <numbers>

#include "fx/BarrierArm.h"
#include "fx/RollingWheels.h"
#include "support/EngineFixture.h"

namespace railhead {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

class VehicleMotionLooks : public ::testing::Test, public testing::EngineFixture {};

// A wheel placed as the prefabs place them: a cylinder turned (0, 0, 90), its axle along x and
// its own x (the bar across its face) pointing up at rest.
struct Vehicle {
  GameObject* body;
  GameObject* wheel;
  GameObject* rod;
  RollingWheels* rolling;
  Vec3 barTip() const { return wheel->transform().rotation() * Vec3(1, 0, 0); }
};

Vehicle vehicle(Scene& s, Vec3 heading) {
  auto& body = s.createObject("Car");
  body.transform().setEulerAngles(heading);
  auto& wheel = s.createObject("Wheel", &body);
  wheel.transform().setLocalEulerAngles(Vec3(0, 0, 90));
  auto& rod = s.createObject("Rod", &body);
  rod.transform().localPosition = Vec3(1, 1.3f, 0);
  auto& r = body.add<RollingWheels>();
  r.wheels = {&wheel};
  r.rods = {&rod};
  r.radius = 0.5f;
  r.crank = 0.3f;
  return {&body, &wheel, &rod, &r};
}

TEST_F(VehicleMotionLooks, WheelsRollWithTheDistanceTravelledAlongTheVehiclesHeading) {
  Vehicle v{};
  load([&](Scene& s) { v = vehicle(s, Vec3(0, 90, 0)); });  // heading along +x
  struct Move {
    Vec3 by;
    Vec3 barTip;   // in the vehicle's frame: y up, z ahead
    Vec3 rodAt;
  };
  // A quarter of the wheel's round (pi/4 m at r = 0.5) carries the top of the wheel forward.
  float quarter = 0.25f * kPi;
  const Move moves[] = {
      {Vec3(quarter, 0, 0), Vec3(0, 0, 1), Vec3(1, 1.0f, 0.3f)},
      {Vec3(quarter, 0, 0), Vec3(0, -1, 0), Vec3(1, 0.7f, 0)},
      {Vec3(0, 0, 5), Vec3(0, -1, 0), Vec3(1, 0.7f, 0)},  // sideways: no roll
      {Vec3(-2 * quarter, 0, 0), Vec3(0, 1, 0), Vec3(1, 1.3f, 0)},  // backwards, back to rest
      {Vec3(25, 0, 0), Vec3(0, 1, 0), Vec3(1, 1.3f, 0)},  // a jump (a level put back): no roll
  };
  for (const Move& m : moves) {
    v.body->transform().localPosition += m.by;
    frames(1);
    Vec3 tip = glm::inverse(v.body->transform().rotation()) * v.barTip();
    EXPECT_NEAR(tip.y, m.barTip.y, 1e-4f);
    EXPECT_NEAR(tip.z, m.barTip.z, 1e-4f);
    Vec3 rod = v.rod->transform().localPosition;
    EXPECT_NEAR(rod.y, m.rodAt.y, 1e-4f);
    EXPECT_NEAR(rod.z, m.rodAt.z, 1e-4f);
    EXPECT_NEAR(rod.x, 1.0f, 1e-6f);
  }
}

TEST_F(VehicleMotionLooks, ABarrierLiesAcrossTheRoadWhileItsLampShowsAndSwingsUpOtherwise) {
  GameObject* lamp = nullptr;
  BarrierArm* arm = nullptr;
  load([&](Scene& s) {
    lamp = &s.createObject("Clear");
    auto& pivot = s.createObject("Pivot");
    pivot.transform().setLocalEulerAngles(Vec3(-80, 0, 0));
    arm = &pivot.add<BarrierArm>();
    arm->closedWhile = lamp;
    arm->degreesPerSecond = 40.0f;
  });
  auto tilt = [&] {
    float x = arm->transform().localEulerAngles().x;  // read back in 0..360
    return x > 180.0f ? x - 360.0f : x;
  };
  EXPECT_NEAR(tilt(), 0.0f, 1e-3f);  // already down at the first frame: no swing at a start
  lamp->setActive(false);
  run(1.0);
  EXPECT_NEAR(tilt(), -40.0f, 1.0f);
  run(2.0);
  EXPECT_NEAR(tilt(), -80.0f, 1e-3f);
  lamp->setActive(true);
  run(0.5);
  EXPECT_NEAR(tilt(), -60.0f, 1.0f);
  run(2.0);
  EXPECT_NEAR(tilt(), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace railhead
