/*
 * Sweeps the boxes in order of their lower edge along one axis, so that each box is tested only
 * against earlier ones that still reach it. The axis and the order carry over from call to call,
 * while the two active lists start empty each time.
 */
#include "platform/physics/BroadPhase.h"

#include <algorithm>

namespace railhead {

int BroadPhase::chooseAxis(const std::vector<Bounds>& bounds) const {
  Vec3 sum(0.0f), sum2(0.0f);
  for (const Bounds& b : bounds) {
    Vec3 c = b.center();
    sum += c;
    sum2 += c * c;
  }
  float n = static_cast<float>(bounds.size());
  // Mean of the squares minus square of the mean: centres at 0 and 10 give 50 - 25 = 25. The
  // division needs a nonempty list, which findPairs ensures.
  Vec3 variance = sum2 / n - (sum / n) * (sum / n);
  // Starting from the axis in use, a variance of 10 there holds against 14 elsewhere but gives way
  // to 16.
  int best = axis_;
  // Only a clearly better axis is worth a full re-sort.
  for (int i = 0; i < 3; ++i)
    if (variance[i] > variance[best] * 1.5f) best = i;
  return best;
}

void BroadPhase::sortAlong(const std::vector<Bounds>& bounds) {
  int axis = chooseAxis(bounds);
  auto less = [&](int32_t x, int32_t y) {
    float kx = bounds[x].min[axis], ky = bounds[y].min[axis];
    // Equal edges fall back to the slot number, so both sorts below arrive at the same order.
    return kx < ky || (kx == ky && x < y);
  };
  // An order emptied by invalidate() fails the size test and takes the full sort.
  if (order_.size() != bounds.size() || axis != axis_) {
    axis_ = axis;
    order_.resize(bounds.size());
    for (size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<int32_t>(i);
    std::sort(order_.begin(), order_.end(), less);
    return;
  }
  // Colliders move little between steps: insertion sort on the previous order.
  for (size_t i = 1; i < order_.size(); ++i) {
    int32_t v = order_[i];
    size_t j = i;
    while (j > 0 && less(v, order_[j - 1])) {
      order_[j] = order_[j - 1];
      --j;
    }
    order_[j] = v;
  }
}

void BroadPhase::findPairs(const std::vector<Bounds>& bounds, const std::vector<uint8_t>& moving,
                           std::vector<SlotPair>& out) {
  out.clear();
  if (bounds.size() < 2) return;
  sortAlong(bounds);
  const int axis = axis_;
  activeMoving_.clear();
  activeStatic_.clear();
  auto prune = [&](std::vector<int32_t>& active, float from) {
    size_t kept = 0;
    // Compacts the list in place; a box whose upper edge just equals `from` stays.
    for (int32_t s : active)
      if (bounds[s].max[axis] >= from) active[kept++] = s;
    active.resize(kept);
  };
  for (int32_t slot : order_) {
    const Bounds& b = bounds[slot];
    float from = b.min[axis];
    prune(activeMoving_, from);
    for (int32_t other : activeMoving_)
      if (b.overlaps(bounds[other])) out.push_back({other, slot});
    if (moving[slot]) {
      // Static boxes are tested only against moving ones, so their list can wait to be pruned
      // until a moving box arrives.
      prune(activeStatic_, from);
      for (int32_t other : activeStatic_)
        if (b.overlaps(bounds[other])) out.push_back({other, slot});
      activeMoving_.push_back(slot);
    } else {
      activeStatic_.push_back(slot);
    }
  }
}

}  // namespace railhead
