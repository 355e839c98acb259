#include "platform/physics/BoxCollider.h"

#include "platform/scenefile/Registry.h"

namespace railhead {

Shape BoxCollider::shapeAt(const Pose& pose) const {
  // The box's axes turn its centre too, cheaper than a second quaternion rotation.
  glm::mat3 axes = glm::mat3_cast(pose.rotation);
  return boxShape(pose.position + axes * (pose.scale * center), axes, pose.scale * size * 0.5f);
}

RAILHEAD_COMPONENT(BoxCollider) {
  c.field("isTrigger", &BoxCollider::isTrigger).field("center", &BoxCollider::center).field("size", &BoxCollider::size);
}

}  // namespace railhead
