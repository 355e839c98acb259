/*
 * Measures a polyline by length, so that a distance gives a point and a point gives the nearest
 * distance. The constructor sets up what both lookups rely on: either no points, or at least two
 * with a running length that strictly grows.
 */
#include "platform/rail/RailLine.h"

#include <algorithm>
#include <limits>

namespace railhead {

RailLine::RailLine(const std::vector<Vec3>& points) {
  for (const Vec3& p : points) {
    // Compares with the last point kept, so no segment has zero length and the divisions by span
    // below are sound.
    if (!points_.empty() && glm::distance(points_.back(), p) < 1e-3f) continue;
    cumulative_.push_back(points_.empty() ? 0.0f : cumulative_.back() + glm::distance(points_.back(), p));
    points_.push_back(p);
  }
  if (points_.size() < 2) {
    points_.clear();
    cumulative_.clear();
  }
}

RailLine::Pose RailLine::poseAt(float distance) const {
  if (empty()) return {};
  distance = std::clamp(distance, 0.0f, length());
  // The segment whose end is the first point at or past the distance.
  size_t i = static_cast<size_t>(std::lower_bound(cumulative_.begin() + 1, cumulative_.end() - 1, distance) -
                                 cumulative_.begin());
  // Leaving the first and last entries out of the search keeps i between 1 and the last index.
  // With lengths 0, 10, 25, a distance of 12 gives i = 2 and t = 2/15.
  Vec3 a = points_[i - 1], b = points_[i];
  float span = cumulative_[i] - cumulative_[i - 1];
  float t = (distance - cumulative_[i - 1]) / span;
  return {a + (b - a) * t, (b - a) / span};
}

RailLine::Nearest RailLine::nearest(Vec3 point) const {
  Nearest best{0.0f, std::numeric_limits<float>::infinity()};
  for (size_t i = 1; i < points_.size(); ++i) {
    Vec3 a = points_[i - 1], ab = points_[i] - a;
    float span = cumulative_[i] - cumulative_[i - 1];
    // Projects the point onto the segment as a fraction of it; the clamp holds points beyond an
    // end to that end.
    float t = std::clamp(glm::dot(point - a, ab) / (span * span), 0.0f, 1.0f);
    Vec3 gap = point - (a + ab * t);
    float squared = glm::dot(gap, gap);
    if (squared < best.squaredGap) best = {cumulative_[i - 1] + span * t, squared};
  }
  return best;
}

}  // namespace railhead
