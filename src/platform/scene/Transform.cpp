#include "platform/scene/Transform.h"

#include "platform/scene/GameObject.h"

namespace railhead {

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

Mat4 Transform::localToWorld() const {
  // translate(position) * rotation * scale, written out: the same numbers without the two
  // matrix products (vehicles and colliders ask for this every physics step).
  Mat4 local = glm::mat4_cast(localRotation);
  local[0] *= localScale.x;
  local[1] *= localScale.y;
  local[2] *= localScale.z;
  local[3] = Vec4(localPosition, 1.0f);
  const Transform* p = parent();
  return p ? p->localToWorld() * local : local;
}

Vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->transformPoint(localPosition) : localPosition;
}

void Transform::setPosition(Vec3 world) {
  const Transform* p = parent();
  localPosition = p ? p->inverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() * localRotation : localRotation;
}

void Transform::setRotation(const Quat& world) {
  const Transform* p = parent();
  if (!p) {
    localRotation = glm::normalize(world);
    return;
  }
  // A parent that is a root turns by its own rotation: read in place, not through a call
  // whose returned quaternion is taken apart and put back together.
  Quat parentWorld = p->parent() ? p->rotation() : p->localRotation;
  localRotation = glm::normalize(glm::inverse(parentWorld) * world);
}

Vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? p->lossyScale() * localScale : localScale;
}

Vec3 Transform::transformPoint(Vec3 local) const { return Vec3(localToWorld() * Vec4(local, 1.0f)); }

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  return Vec3(glm::inverse(localToWorld()) * Vec4(world, 1.0f));
}

}  // namespace railhead
