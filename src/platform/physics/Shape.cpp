#include "platform/physics/Shape.h"

#include <algorithm>

#include "platform/scene/Transform.h"

namespace railhead {

Pose worldPose(const Transform& transform) {
  // One walk up the chain with quaternions: the same point as Transform::position() gives, at a
  // fraction of the cost of its matrices (this runs for every collider at every step).
  // Most parents only place their children (groups of a level, of a train): for them the turn
  // and the scale, which would change nothing, are skipped.
  Pose pose{transform.localPosition, transform.localRotation, transform.localScale};
  for (const Transform* p = transform.parent(); p; p = p->parent()) {
    if (p->localRotation == Quat(1, 0, 0, 0) && p->localScale == Vec3(1.0f)) {
      pose.position = p->localPosition + pose.position;
      continue;
    }
    pose.position = p->localPosition + p->localRotation * (p->localScale * pose.position);
    pose.rotation = p->localRotation * pose.rotation;
    pose.scale = p->localScale * pose.scale;
  }
  return pose;
}

Shape boxShape(Vec3 center, const glm::mat3& axes, Vec3 halfExtents) {
  Shape s;
  s.kind = ShapeKind::Box;
  s.center = center;
  s.axes = axes;
  s.halfExtents = glm::abs(halfExtents);
  return s;
}

Shape boxShape(Vec3 center, Quat rotation, Vec3 halfExtents) {
  return boxShape(center, glm::mat3_cast(rotation), halfExtents);
}

Shape sphereShape(Vec3 center, float radius) {
  Shape s;
  s.kind = ShapeKind::Sphere;
  s.center = center;
  s.radius = std::max(0.0f, radius);
  return s;
}

Shape capsuleShape(Vec3 a, Vec3 b, float radius) {
  Shape s;
  s.kind = ShapeKind::Capsule;
  s.center = (a + b) * 0.5f;
  s.halfSegment = (b - a) * 0.5f;
  s.radius = std::max(0.0f, radius);
  return s;
}

Bounds Shape::bounds() const {
  Vec3 extent;
  switch (kind) {
    case ShapeKind::Box: {
      glm::mat3 a = axes;
      for (int c = 0; c < 3; ++c) a[c] = glm::abs(a[c]);
      extent = a * halfExtents;
      break;
    }
    case ShapeKind::Sphere:
      extent = Vec3(radius);
      break;
    case ShapeKind::Capsule:
      extent = glm::abs(halfSegment) + Vec3(radius);
      break;
  }
  return {center - extent, center + extent};
}

bool Shape::contains(Vec3 point) const {
  Vec3 d = point - center;
  switch (kind) {
    case ShapeKind::Box: {
      Vec3 local = glm::transpose(axes) * d;
      return std::abs(local.x) <= halfExtents.x && std::abs(local.y) <= halfExtents.y &&
             std::abs(local.z) <= halfExtents.z;
    }
    case ShapeKind::Sphere:
      return glm::dot(d, d) <= radius * radius;
    case ShapeKind::Capsule: {
      float len2 = glm::dot(halfSegment, halfSegment);
      float t = len2 > 0.0f ? std::clamp(glm::dot(d, halfSegment) / len2, -1.0f, 1.0f) : 0.0f;
      Vec3 off = d - halfSegment * t;
      return glm::dot(off, off) <= radius * radius;
    }
  }
  return false;
}

}  // namespace railhead
