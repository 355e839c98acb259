#include "platform/physics/BoxCollider.h"

#include "platform/scenefile/Registry.h"

namespace railhead {

Shape BoxCollider::shapeAt(const Pose& pose) const {
  return boxShape(pose.transformPoint(center), pose.rotation, pose.scale * size * 0.5f);
}

RAILHEAD_COMPONENT(BoxCollider) {
  c.field("isTrigger", &BoxCollider::isTrigger).field("center", &BoxCollider::center).field("size", &BoxCollider::size);
}

}  // namespace railhead
