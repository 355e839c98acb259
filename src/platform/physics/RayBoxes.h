#pragma once
// The colliders' world boxes laid out for casting rays: one column per coordinate, so that
// testing a ray against every box is a loop the compiler turns into vector instructions. The
// columns are copied from the world's boxes when the first ray after a change needs them.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/Shape.h"

namespace railhead {

class RayBoxes {
 public:
  // The boxes changed; the next cast copies them again.
  void markStale() { stale_ = true; }
  // Every box the ray enters within maxDistance, as (entry distance, slot), nearest first; a
  // ray that starts inside a box enters it at 0. `direction` is unit length.
  void boxesOnRay(const std::vector<Bounds>& boxes, Vec3 origin, Vec3 direction, float maxDistance,
                  std::vector<std::pair<float, int32_t>>& out);

 private:
  bool stale_ = true;
  std::vector<float> minX_, minY_, minZ_, maxX_, maxY_, maxZ_, entry_;
};

}  // namespace railhead
