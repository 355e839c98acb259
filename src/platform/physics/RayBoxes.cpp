#include "platform/physics/RayBoxes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace railhead {

void RayBoxes::boxesOnRay(const std::vector<Bounds>& boxes, Vec3 origin, Vec3 direction, float maxDistance,
                          std::vector<std::pair<float, int32_t>>& out) {
  const size_t n = boxes.size();
  if (stale_ || minX_.size() != n) {
    for (auto* column : {&minX_, &minY_, &minZ_, &maxX_, &maxY_, &maxZ_, &entry_}) column->resize(n);
    for (size_t i = 0; i < n; ++i) {
      minX_[i] = boxes[i].min.x;
      minY_[i] = boxes[i].min.y;
      minZ_[i] = boxes[i].min.z;
      maxX_[i] = boxes[i].max.x;
      maxY_[i] = boxes[i].max.y;
      maxZ_[i] = boxes[i].max.z;
    }
    stale_ = false;
  }
  // A zero component would make 0 × infinity; a tiny one gives the same slabs without NaN.
  float inv[3];
  for (int a = 0; a < 3; ++a)
    inv[a] = 1.0f / (std::abs(direction[a]) > 1e-20f ? direction[a] : std::copysign(1e-20f, direction[a]));
  const float ox = origin.x, oy = origin.y, oz = origin.z, ix = inv[0], iy = inv[1], iz = inv[2];
  const float miss = std::numeric_limits<float>::infinity();
  const float *x0 = minX_.data(), *y0 = minY_.data(), *z0 = minZ_.data();
  const float *x1 = maxX_.data(), *y1 = maxY_.data(), *z1 = maxZ_.data();
  float* entry = entry_.data();
  // Slabs, without branches so the loop vectorises; a box behind, beside or beyond gets `miss`
  // (and so does a broken one: NaN fails every comparison).
  for (size_t i = 0; i < n; ++i) {
    float ax = (x0[i] - ox) * ix, bx = (x1[i] - ox) * ix;
    float ay = (y0[i] - oy) * iy, by = (y1[i] - oy) * iy;
    float az = (z0[i] - oz) * iz, bz = (z1[i] - oz) * iz;
    float nearX = ax < bx ? ax : bx, farX = ax < bx ? bx : ax;
    float nearY = ay < by ? ay : by, farY = ay < by ? by : ay;
    float nearZ = az < bz ? az : bz, farZ = az < bz ? bz : az;
    float enter = nearX > nearY ? nearX : nearY;
    enter = enter > nearZ ? enter : nearZ;
    enter = enter > 0.0f ? enter : 0.0f;
    float exit = farX < farY ? farX : farY;
    exit = exit < farZ ? exit : farZ;
    entry[i] = (enter <= exit && enter <= maxDistance) ? enter : miss;
  }
  out.clear();
  for (size_t i = 0; i < n; ++i)
    if (entry[i] != miss) out.emplace_back(entry[i], static_cast<int32_t>(i));
  std::sort(out.begin(), out.end());
}

}  // namespace railhead
