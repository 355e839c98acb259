#pragma once
// Collider volumes in world space: what the contact tests and the casts work on.
#include <cstdint>

#include "platform/base/Math.h"

namespace railhead {

class Transform;

// An axis-aligned box in world space.
struct Bounds {
  Vec3 min{0.0f};
  Vec3 max{0.0f};
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  bool overlaps(const Bounds& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
           o.min.z <= max.z;
  }
};

// Where an object stands in the world: position, rotation and the product of the scales up
// its parent chain (shear from scaled, turned parents is ignored, as colliders cannot shear).
struct Pose {
  Vec3 position{0.0f};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1.0f};
  Vec3 transformPoint(Vec3 local) const { return position + rotation * (scale * local); }
};

Pose worldPose(const Transform& transform);

enum class ShapeKind : uint8_t { Box, Sphere, Capsule };

struct Shape {
  ShapeKind kind = ShapeKind::Box;
  // Box and sphere: the middle; capsule: the middle of its core segment.
  Vec3 center{0.0f};
  // Box: its three unit axes as columns.
  glm::mat3 axes{1.0f};
  // Box: half the edge lengths along its axes.
  Vec3 halfExtents{0.5f};
  // Sphere and capsule.
  float radius = 0.5f;
  // Capsule: half its core segment; the cap centres are center ± halfSegment.
  Vec3 halfSegment{0.0f};

  Bounds bounds() const;
  // Whether a point lies inside (surfaces included).
  bool contains(Vec3 point) const;
};

// `axes`: unit columns. Rotations from transforms are unit already, so neither form normalises.
Shape boxShape(Vec3 center, const glm::mat3& axes, Vec3 halfExtents);
Shape boxShape(Vec3 center, Quat rotation, Vec3 halfExtents);
Shape sphereShape(Vec3 center, float radius);
Shape capsuleShape(Vec3 a, Vec3 b, float radius);

}  // namespace railhead
