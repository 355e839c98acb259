#pragma once
// The shape of one stretch of rail in world space: a line through points, measured by its
// length. Every track piece is reduced to one of these (curves are sampled finely), so that
// vehicles can be placed at a distance along it with one short search.
#include <vector>

#include "platform/base/Math.h"

namespace railhead {

class RailLine {
 public:
  // A point on the line and the unit direction of travel there.
  struct Pose {
    Vec3 point{0.0f};
    Vec3 tangent{0.0f, 0.0f, 1.0f};
  };
  // Where the line passes closest to a point: the distance along it, and the squared gap
  // (infinite for an empty line).
  struct Nearest {
    float distance = 0.0f;
    float squaredGap = 0.0f;
  };

  RailLine() = default;
  // Points closer than a millimetre to the previous one are dropped; fewer than two points
  // left make an empty line (length 0).
  explicit RailLine(const std::vector<Vec3>& points);

  bool empty() const { return points_.size() < 2; }
  float length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
  Vec3 start() const { return points_.empty() ? Vec3(0.0f) : points_.front(); }
  Vec3 end() const { return points_.empty() ? Vec3(0.0f) : points_.back(); }

  // The pose at a distance from the start, clamped to the line.
  Pose poseAt(float distance) const;
  Nearest nearest(Vec3 point) const;

 private:
  std::vector<Vec3> points_;
  std::vector<float> cumulative_;  // distance from the start to each point
};

}  // namespace railhead
