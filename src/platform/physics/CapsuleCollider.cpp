/*
 * Turns the capsule's fields and a pose into a world-space segment with a radius, and registers
 * the fields for scene data.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

Shape CapsuleCollider::shapeAt(const Pose& pose) const {
  int axis = direction;
  if (axis < 0 || axis > 2) {
    // Scene data: a bad axis must not index past the vector; the capsule stands upright instead.
    if (!warnedDirection_)
      logWarning("CapsuleCollider on '" + gameObject().path() + "': direction " + std::to_string(direction) +
                 " is not 0, 1 or 2; using 1 (y)");
    warnedDirection_ = true;
    axis = 1;
  }
  Vec3 s = glm::abs(pose.scale);
  // The section must stay round, so the larger cross scale wins: radius 0.5 along y with scale (1,
  // 1, 3) gives r = 1.5.
  float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  float r = radius * across;
  // The caps count towards the height: 2 with r = 0.5 leaves 0.5 each way. A height below the
  // diameter gives a sphere.
  float halfCore = std::max(0.0f, height * s[axis] * 0.5f - r);
  Vec3 localAxis(0.0f);
  localAxis[axis] = 1.0f;
  Vec3 mid = pose.transformPoint(center);
  Vec3 half = pose.rotation * localAxis * halfCore;
  return capsuleShape(mid - half, mid + half, r);
}

RAILHEAD_COMPONENT(CapsuleCollider) {
  c.field("isTrigger", &CapsuleCollider::isTrigger)
      .field("center", &CapsuleCollider::center)
      .field("radius", &CapsuleCollider::radius)
      .field("height", &CapsuleCollider::height)
      .field("direction", &CapsuleCollider::direction);
}

}  // namespace railhead
