#pragma once
#include "platform/scene/Math.h"

namespace railhead {

// A half-line from an origin along a unit direction: camera view rays, physics ray casts.
struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};

  Vec3 getPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace railhead
