#include "platform/physics/detail/BroadPhase.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace railhead {

namespace {

// A broken transform must not break the ordering: its box then starts nowhere.
float startOf(const Bounds& b, int axis) {
  return std::isnan(b.min[axis]) ? std::numeric_limits<float>::infinity() : b.min[axis];
}

// The columns of one list as plain pointers: the compiler then need not reload them after
// every pair written out.
struct Columns {
  const int32_t* slots;
  const float *start, *end, *min1, *max1, *min2, *max2;
  size_t size;
};

}  // namespace

int BroadPhase::chooseAxis(const std::vector<Bounds>& bounds) const {
  Vec3 sum(0.0f), sum2(0.0f);
  for (const Bounds& b : bounds) {
    Vec3 c = b.center();
    sum += c;
    sum2 += c * c;
  }
  float n = static_cast<float>(bounds.size());
  Vec3 variance = sum2 / n - (sum / n) * (sum / n);
  int best = axis_;
  // Only a clearly better axis is worth a full re-sort.
  for (int i = 0; i < 3; ++i)
    if (variance[i] > variance[best] * 1.5f) best = i;
  return best;
}

void BroadPhase::sort(List& list, const std::vector<Bounds>& bounds, bool fromScratch) const {
  std::vector<int32_t>& order = list.slots;
  auto less = [&](int32_t x, int32_t y) {
    float kx = startOf(bounds[size_t(x)], axis_), ky = startOf(bounds[size_t(y)], axis_);
    return kx < ky || (kx == ky && x < y);
  };
  if (fromScratch) {
    std::sort(order.begin(), order.end(), less);
    return;
  }
  // Colliders move little between steps: insertion sort on the previous order.
  for (size_t i = 1; i < order.size(); ++i) {
    int32_t v = order[i];
    size_t j = i;
    while (j > 0 && less(v, order[j - 1])) {
      order[j] = order[j - 1];
      --j;
    }
    order[j] = v;
  }
}

void BroadPhase::load(List& list, const std::vector<Bounds>& bounds) const {
  const int a1 = (axis_ + 1) % 3, a2 = (axis_ + 2) % 3;
  size_t n = list.slots.size();
  for (auto* column : {&list.start, &list.end, &list.min1, &list.max1, &list.min2, &list.max2}) column->resize(n);
  for (size_t i = 0; i < n; ++i) {
    const Bounds& b = bounds[size_t(list.slots[i])];
    list.start[i] = startOf(b, axis_);
    list.end[i] = b.max[axis_];
    list.min1[i] = b.min[a1];
    list.max1[i] = b.max[a1];
    list.min2[i] = b.min[a2];
    list.max2[i] = b.max[a2];
  }
}

void BroadPhase::findPairs(const std::vector<Bounds>& bounds, const std::vector<uint8_t>& moving,
                           std::vector<SlotPair>& out) {
  out.clear();
  if (bounds.size() < 2) return;
  int axis = chooseAxis(bounds);
  bool rebuild = !valid_ || axis != axis_;
  axis_ = axis;
  if (rebuild) {
    movers_.slots.clear();
    statics_.slots.clear();
    for (size_t i = 0; i < bounds.size(); ++i) (moving[i] ? movers_ : statics_).slots.push_back(int32_t(i));
  }
  sort(movers_, bounds, rebuild);
  sort(statics_, bounds, rebuild);
  load(movers_, bounds);
  load(statics_, bounds);
  valid_ = true;

  auto columns = [](const List& l) {
    return Columns{l.slots.data(), l.start.data(), l.end.data(), l.min1.data(), l.max1.data(),
                   l.min2.data(),  l.max2.data(),  l.slots.size()};
  };
  const Columns M = columns(movers_), S = columns(statics_);
  // The boxes overlap along the sweep axis already; the other two decide. Without branches:
  // whether two boxes overlap is a coin toss the predictor cannot learn.
  auto test = [&out](const Columns& x, size_t i, const Columns& y, size_t j) {
    bool hit = (x.min1[i] <= y.max1[j]) & (y.min1[j] <= x.max1[i]) & (x.min2[i] <= y.max2[j]) &
               (y.min2[j] <= x.max2[i]);
    if (hit) out.push_back({x.slots[i], y.slots[j]});
  };
  // Movers against movers that start within their span.
  for (size_t i = 0; i < M.size; ++i)
    for (size_t j = i + 1; j < M.size && M.start[j] <= M.end[i]; ++j) test(M, i, M, j);
  // Movers against statics that start within their span (at or after the mover's start)...
  size_t k = 0;
  for (size_t i = 0; i < M.size; ++i) {
    while (k < S.size && S.start[k] < M.start[i]) ++k;
    for (size_t j = k; j < S.size && S.start[j] <= M.end[i]; ++j) test(M, i, S, j);
  }
  // ...and statics against movers that start within theirs (strictly after), so each pair
  // that overlaps along the axis is tested exactly once.
  k = 0;
  for (size_t j = 0; j < S.size; ++j) {
    while (k < M.size && M.start[k] <= S.start[j]) ++k;
    for (size_t i = k; i < M.size && M.start[i] <= S.end[j]; ++i) test(M, i, S, j);
  }
}

}  // namespace railhead
