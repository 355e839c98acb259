/*
 * Places the ball in world space for a given pose.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/scenefile/Registry.h"

namespace railhead {

Shape SphereCollider::shapeAt(const Pose& pose) const {
  // Mirrored scales are negative, so sizes are compared: scale (-2, 1, 1) turns radius 0.5 into 1,
  // not 0.5.
  Vec3 s = glm::abs(pose.scale);
  return sphereShape(pose.transformPoint(center), radius * std::max(s.x, std::max(s.y, s.z)));
}

RAILHEAD_COMPONENT(SphereCollider) {
  c.field("isTrigger", &SphereCollider::isTrigger)
      .field("center", &SphereCollider::center)
      .field("radius", &SphereCollider::radius);
}

}  // namespace railhead
