#pragma once
// Finds the pairs of colliders whose world boxes overlap, among pairs with at least one moving
// collider: sort and sweep along the axis on which the colliders are spread the most. Moving
// and static colliders are kept in two sorted lists, so that statics are never swept against
// each other, and the order is kept from step to step so that re-sorting is nearly free.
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
  // The slots changed (a collider came, went, or got or lost its body): the lists are rebuilt
  // at the next call.
  void invalidate() { valid_ = false; }

 private:
  // One sorted list, with the boxes copied in column by column so that the sweep reads memory
  // in order: start and end along the sweep axis, then the other two axes.
  struct List {
    std::vector<int32_t> slots;
    std::vector<float> start, end, min1, max1, min2, max2;
  };
  int chooseAxis(const std::vector<Bounds>& bounds) const;
  void sort(List& list, const std::vector<Bounds>& bounds, bool fromScratch) const;
  void load(List& list, const std::vector<Bounds>& bounds) const;

  int axis_ = 0;
  bool valid_ = false;
  List movers_, statics_;
};

}  // namespace railhead
