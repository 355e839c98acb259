/*
 * Casts rays at a ball, an upright capsule and a box turned by 45 degrees, and checks whether each
 * one hits, how far away it enters and which way the surface faces there. The rows also fix the
 * cases that must miss: shapes behind the origin, beyond the maximum distance or around the
 * starting point.
 */
#include "platform/physics/detail/ShapeRaycast.h"

#include <gtest/gtest.h>

#include "platform/physics/Ray.h"

namespace railhead {
namespace {

TEST(ShapeRaycast, EntryDistanceAndNormalForEachKind) {
  const Shape ball = sphereShape(Vec3(0.0f), 1.0f);
  // The ends of the segment are at y = -1 and 1, and the radius adds 0.5, so the tips are at -1.5
  // and 1.5. A ray from y = 5 downwards therefore enters after 3.5.
  const Shape upright = capsuleShape(Vec3(0, -1, 0), Vec3(0, 1, 0), 0.5f);
  const Shape diamond = boxShape(Vec3(0.0f), quatFromEuler(Vec3(0, 45, 0)), Vec3(0.5f));
  // The box's edge faces the ray at z = -0.707, so entry is at about 4.293, just beyond the 4.2
  // limit of the out of reach row.
  const float corner = std::sqrt(0.5f);
  const struct {
    const char* name;
    const Shape& shape;
    Vec3 origin, direction;
    float maxDistance;
    bool hits;
    float distance;
    Vec3 normal;
  } cases[] = {
      {"ball head on", ball, Vec3(0, 0, -5), Vec3(0, 0, 1), 100, true, 4, Vec3(0, 0, -1)},
      {"ball passed by", ball, Vec3(1.1f, 0, -5), Vec3(0, 0, 1), 100, false, 0, {}},
      {"ball behind", ball, Vec3(0, 0, 5), Vec3(0, 0, 1), 100, false, 0, {}},
      {"from inside the ball", ball, Vec3(0.0f), Vec3(0, 0, 1), 100, false, 0, {}},
      {"capsule side", upright, Vec3(-5, 0.5f, 0), Vec3(1, 0, 0), 100, true, 4.5f, Vec3(-1, 0, 0)},
      {"capsule top cap", upright, Vec3(0, 5, 0), Vec3(0, -1, 0), 100, true, 3.5f, Vec3(0, 1, 0)},
      {"capsule cap's shoulder", upright, Vec3(-5, 1.3f, 0), Vec3(1, 0, 0), 100, true, 4.6f, Vec3(-0.8f, 0.6f, 0)},
      {"capsule passed by, unbounded ray", upright, Vec3(-5, 0, 3), Vec3(1, 0, 0), kInfinity, false, 0, {}},
      {"from inside the capsule", upright, Vec3(0, 1.2f, 0), Vec3(1, 0, 0), 100, false, 0, {}},
      {"turned box's corner", diamond, Vec3(0, 0, -5), Vec3(0, 0, 1), 100, true, 5 - corner, {}},
      {"turned box out of reach", diamond, Vec3(0, 0, -5), Vec3(0, 0, 1), 4.2f, false, 0, {}},
      {"from inside the box", diamond, Vec3(0.0f), Vec3(0, 0, 1), 100, false, 0, {}},
  };
  for (const auto& c : cases) {
    // Starts at a value no row expects, so a hit that leaves the distance unset fails.
    float distance = -1;
    Vec3 normal(0.0f);
    ASSERT_EQ(raycastShape(c.shape, c.origin, c.direction, c.maxDistance, distance, normal), c.hits) << c.name;
    if (!c.hits) continue;
    EXPECT_NEAR(distance, c.distance, 1e-4f) << c.name;
    // A zero normal in a hitting row means its direction is not compared: on the box's edge two
    // faces meet. The unit length is still checked.
    if (c.normal != Vec3(0.0f)) {
      EXPECT_NEAR(glm::length(normal - c.normal), 0.0f, 1e-4f) << c.name;
    }
    EXPECT_NEAR(glm::length(normal), 1.0f, 1e-4f) << c.name;
  }
}

}  // namespace
}  // namespace railhead
