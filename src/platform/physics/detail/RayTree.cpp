#include "platform/physics/detail/RayTree.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace railhead {

namespace {

// Leaves this small keep a hit to a handful of shape tests, and the tree shallow enough.
constexpr int32_t kLeafSize = 2;

bool finite(const Bounds& b) {
  for (int a = 0; a < 3; ++a)
    if (!std::isfinite(b.min[a]) || !std::isfinite(b.max[a])) return false;
  return true;
}

Bounds unite(const Bounds& x, const Bounds& y) { return {glm::min(x.min, y.min), glm::max(x.max, y.max)}; }

}  // namespace

void RayTree::moved(int32_t slot, const Bounds& box) {
  if (stale_ || size_t(slot) >= leafOf_.size() || leafOf_[size_t(slot)] < 0) return;
  // A box that became broken would poison the boxes above it: test it directly from now on.
  if (!finite(box) || ++moves_ > static_cast<int32_t>(items_.size()) + 16) {
    stale_ = true;
    return;
  }
  for (int32_t n = leafOf_[size_t(slot)]; n >= 0; n = parent_[size_t(n)]) {
    Bounds& b = nodes_[size_t(n)].box;
    Bounds grown = unite(b, box);
    if (grown.min == b.min && grown.max == b.max) break;  // the rest of the way up holds it already
    b = grown;
  }
}

void RayTree::rebuild(const std::vector<Bounds>& boxes, const std::vector<uint8_t>& moving) {
  stale_ = false;
  moves_ = 0;
  nodes_.clear();
  parent_.clear();
  items_.clear();
  direct_.clear();
  leafOf_.assign(boxes.size(), -1);
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (moving[i] || !finite(boxes[i]))
      direct_.push_back(static_cast<int32_t>(i));
    else
      items_.push_back(static_cast<int32_t>(i));
  }
  if (items_.empty()) return;
  nodes_.reserve(2 * items_.size());
  parent_.reserve(2 * items_.size());
  nodes_.push_back({});
  parent_.push_back(-1);
  build(boxes, 0, static_cast<int32_t>(items_.size()), 0);
}

// Fills node `at` with items_[begin, end): a leaf when few, else two halves split where the
// boxes' surface areas weighted by their counts are least (the chance a ray enters each half,
// times the work it then finds), along the axis on which the centres spread the most.
void RayTree::build(const std::vector<Bounds>& boxes, int32_t begin, int32_t end, int32_t at) {
  auto boxOf = [&](int32_t i) -> const Bounds& { return boxes[size_t(items_[size_t(i)])]; };
  Bounds box = boxOf(begin);
  Bounds centres{box.center(), box.center()};
  for (int32_t i = begin + 1; i < end; ++i) {
    box = unite(box, boxOf(i));
    centres = unite(centres, {boxOf(i).center(), boxOf(i).center()});
  }
  nodes_[size_t(at)].box = box;
  if (end - begin <= kLeafSize) {
    nodes_[size_t(at)].first = begin;
    nodes_[size_t(at)].count = end - begin;
    for (int32_t i = begin; i < end; ++i) leafOf_[size_t(items_[size_t(i)])] = at;
    return;
  }
  Vec3 spread = centres.size();
  int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
  int32_t middle = begin;
  if (spread[axis] > 0.0f) {
    constexpr int kBins = 16;
    auto binOf = [&](int32_t i) {
      float f = (boxOf(i).center()[axis] - centres.min[axis]) / spread[axis];
      return std::min(kBins - 1, static_cast<int>(f * kBins));
    };
    Bounds binBox[kBins];
    int binCount[kBins] = {};
    for (int32_t i = begin; i < end; ++i) {
      int b = binOf(i);
      binBox[b] = binCount[b]++ ? unite(binBox[b], boxOf(i)) : boxOf(i);
    }
    auto area = [](const Bounds& b) {
      Vec3 d = b.size();
      return d.x * d.y + d.y * d.z + d.z * d.x;
    };
    // Areas and counts of everything right of each plane, then a sweep from the left.
    float rightArea[kBins];
    int rightCount[kBins];
    Bounds acc{};
    int count = 0;
    for (int b = kBins - 1; b > 0; --b) {
      if (binCount[b]) acc = count ? unite(acc, binBox[b]) : binBox[b];
      count += binCount[b];
      rightArea[b] = count ? area(acc) : 0.0f;
      rightCount[b] = count;
    }
    float bestCost = std::numeric_limits<float>::infinity();
    int bestPlane = 0;
    count = 0;
    for (int b = 0; b + 1 < kBins; ++b) {
      if (binCount[b]) acc = count ? unite(acc, binBox[b]) : binBox[b];
      count += binCount[b];
      if (!count || !rightCount[b + 1]) continue;
      float cost = area(acc) * float(count) + rightArea[b + 1] * float(rightCount[b + 1]);
      if (cost < bestCost) {
        bestCost = cost;
        bestPlane = b + 1;
      }
    }
    if (bestPlane > 0)
      middle = static_cast<int32_t>(
          std::partition(items_.begin() + begin, items_.begin() + end,
                         [&](int32_t slot) {
                           float f = (boxes[size_t(slot)].center()[axis] - centres.min[axis]) / spread[axis];
                           return std::min(kBins - 1, static_cast<int>(f * kBins)) < bestPlane;
                         }) -
          items_.begin());
  }
  if (middle == begin || middle == end) {
    // Centres that all fall together: halve by count instead (ties by slot, so the same
    // colliders always give the same tree).
    middle = begin + (end - begin) / 2;
    std::nth_element(items_.begin() + begin, items_.begin() + middle, items_.begin() + end, [&](int32_t x, int32_t y) {
      float cx = boxes[size_t(x)].center()[axis], cy = boxes[size_t(y)].center()[axis];
      return cx < cy || (cx == cy && x < y);
    });
  }
  auto children = static_cast<int32_t>(nodes_.size());
  nodes_[size_t(at)].first = children;
  nodes_[size_t(at)].count = 0;
  nodes_.push_back({});
  nodes_.push_back({});
  parent_.push_back(at);
  parent_.push_back(at);
  build(boxes, begin, middle, children);
  build(boxes, middle, end, children + 1);
}

}  // namespace railhead
