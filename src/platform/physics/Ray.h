#pragma once
#include <limits>

#include "platform/base/Math.h"

namespace railhead {

class Collider;

struct Ray {
  Vec3 origin{0.0f};
  // Need not be unit length; a zero direction hits nothing.
  Vec3 direction{0.0f, 0.0f, 1.0f};
};

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point{0.0f};
  // The surface normal at the point, facing the ray's origin.
  Vec3 normal{0.0f};
  // From the ray's origin to the point, in world metres.
  float distance = 0.0f;
};

// Whether ray and line casts see trigger volumes. Taps must reach junctions and signals
// whatever their collider is, so triggers are seen unless a caller says otherwise.
enum class QueryTriggers { Collide, Ignore };

constexpr float kInfinity = std::numeric_limits<float>::infinity();

}  // namespace railhead
