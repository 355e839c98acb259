#pragma once
// The colliders' world boxes arranged for casting rays: a tree of boxes over the colliders that
// stand still (track, scenery, junction and signal volumes), so that a ray that misses the map
// costs one box test and a ray that hits touches a few branches; the moving colliders (those of
// a body) and any with a broken box are tested by every ray directly.
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "platform/physics/Shape.h"

namespace railhead {

class RayTree {
 public:
  // Colliders came, went or got or lost a body: the tree is rebuilt at the next cast.
  void markStale() { stale_ = true; }
  // A still collider's box changed (game code moved its object): the boxes above it grow to
  // hold the new one. Boxes never shrink this way, so after many moves the tree is rebuilt.
  void moved(int32_t slot, const Bounds& box);

  // Calls visit(slot, enter) for every box the ray enters no farther than `best`, nearer
  // branches first; `enter` is where the ray enters the box (0 when it starts inside). visit
  // may lower `best`, which prunes what is left. `inverse` holds 1 / direction per axis (see
  // inverseDirection), `limit` is the ray's own length.
  template <class Visit>
  void cast(const std::vector<Bounds>& boxes, const std::vector<uint8_t>& moving, Vec3 origin, Vec3 inverse,
            float limit, const float& best, Visit&& visit);

  // 1 / direction per axis; a zero component would make 0 × infinity, a tiny one gives the same
  // slabs without NaN.
  static Vec3 inverseDirection(Vec3 direction);
  // Where the ray enters the box within limit (0 when it starts inside), or NaN when it does
  // not, so that every "no farther than" test fails. Without branches; a broken box (NaN) is
  // never entered.
  static float entry(const Bounds& box, Vec3 origin, Vec3 inverse, float limit);

 private:
  struct Node {
    Bounds box;
    int32_t first;  // a leaf: its first entry in items_; a branch: its first child (the second follows)
    int32_t count;  // a leaf: how many items; a branch: 0
  };
  void rebuild(const std::vector<Bounds>& boxes, const std::vector<uint8_t>& moving);
  void build(const std::vector<Bounds>& boxes, int32_t begin, int32_t end, int32_t at);

  bool stale_ = true;
  int32_t moves_ = 0;                 // growths since the last rebuild
  std::vector<Node> nodes_;           // nodes_[0] is the root, when there are any
  std::vector<int32_t> parent_;       // per node (-1 for the root)
  std::vector<int32_t> items_;        // slots, grouped by leaf
  std::vector<int32_t> leafOf_;       // per slot: its leaf, or -1 when tested directly
  std::vector<int32_t> direct_;       // slots every ray tests
  std::vector<int32_t> stack_;        // branches still to visit during a cast
  std::vector<float> stackEntry_;
};

// Inline: a cast that misses everything costs little more than this and one box test.
inline Vec3 RayTree::inverseDirection(Vec3 direction) {
  Vec3 inv;
  for (int a = 0; a < 3; ++a)
    inv[a] = 1.0f / (std::abs(direction[a]) > 1e-20f ? direction[a] : std::copysign(1e-20f, direction[a]));
  return inv;
}

inline float RayTree::entry(const Bounds& b, Vec3 o, Vec3 inv, float limit) {
  float ax = (b.min.x - o.x) * inv.x, bx = (b.max.x - o.x) * inv.x;
  float ay = (b.min.y - o.y) * inv.y, by = (b.max.y - o.y) * inv.y;
  float az = (b.min.z - o.z) * inv.z, bz = (b.max.z - o.z) * inv.z;
  float nearX = ax < bx ? ax : bx, farX = ax < bx ? bx : ax;
  float nearY = ay < by ? ay : by, farY = ay < by ? by : ay;
  float nearZ = az < bz ? az : bz, farZ = az < bz ? bz : az;
  float enter = nearX > nearY ? nearX : nearY;
  enter = enter > nearZ ? enter : nearZ;
  enter = enter > 0.0f ? enter : 0.0f;
  float exit = farX < farY ? farX : farY;
  exit = exit < farZ ? exit : farZ;
  return (enter <= exit && enter <= limit) ? enter : std::numeric_limits<float>::quiet_NaN();
}

template <class Visit>
void RayTree::cast(const std::vector<Bounds>& boxes, const std::vector<uint8_t>& moving, Vec3 origin, Vec3 inverse,
                   float limit, const float& best, Visit&& visit) {
  if (stale_ || leafOf_.size() != boxes.size()) rebuild(boxes, moving);
  for (int32_t slot : direct_) {
    float enter = entry(boxes[size_t(slot)], origin, inverse, limit);
    if (enter <= best) visit(slot, enter);
  }
  if (nodes_.empty()) return;
  float rootEnter = entry(nodes_[0].box, origin, inverse, limit);
  if (!(rootEnter <= best)) return;
  stack_.clear();
  stackEntry_.clear();
  int32_t node = 0;
  for (;;) {
    const Node& n = nodes_[size_t(node)];
    if (n.count > 0) {
      for (int32_t i = n.first; i < n.first + n.count; ++i) {
        int32_t slot = items_[size_t(i)];
        float enter = entry(boxes[size_t(slot)], origin, inverse, limit);
        if (enter <= best) visit(slot, enter);
      }
    } else {
      // The nearer child now, the other when its turn comes (if the best hit still allows it).
      float a = entry(nodes_[size_t(n.first)].box, origin, inverse, limit);
      float b = entry(nodes_[size_t(n.first + 1)].box, origin, inverse, limit);
      int32_t near = n.first, far = n.first + 1;
      if (b < a) {
        std::swap(a, b);
        std::swap(near, far);
      }
      if (b <= best) {
        stack_.push_back(far);
        stackEntry_.push_back(b);
      }
      if (a <= best) {
        node = near;
        continue;
      }
    }
    // The next branch that can still hold something nearer than the best hit.
    for (;;) {
      if (stack_.empty()) return;
      node = stack_.back();
      float enter = stackEntry_.back();
      stack_.pop_back();
      stackEntry_.pop_back();
      if (enter <= best) break;
    }
  }
}

}  // namespace railhead
