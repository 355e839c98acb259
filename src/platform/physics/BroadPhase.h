#pragma once
// Finds the pairs of colliders whose world boxes overlap, among pairs with at least one moving
// collider: sort and sweep along the axis on which the colliders are spread the most, with the
// order kept from step to step so that re-sorting is nearly free.
#include <cstdint>
#include <vector>

#include "platform/physics/Shape.h"

namespace railhead {

struct SlotPair {
  int32_t a, b;
};

class BroadPhase {
 public:
  // bounds[i] and moving[i] describe slot i. The pairs come out in no particular order.
  void findPairs(const std::vector<Bounds>& bounds, const std::vector<uint8_t>& moving, std::vector<SlotPair>& out);
  // The slots changed (a collider came or went): the kept order is rebuilt at the next call.
  void invalidate() { order_.clear(); }

 private:
  void sortAlong(const std::vector<Bounds>& bounds);
  int chooseAxis(const std::vector<Bounds>& bounds) const;

  int axis_ = 0;
  std::vector<int32_t> order_;
  std::vector<int32_t> activeMoving_, activeStatic_;
};

}  // namespace railhead
