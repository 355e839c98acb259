#include "platform/spline/Spline.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Transform.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

namespace {
// Samples per segment of the distance table. At 32 the table's chords fall short of the true
// length by far less than a millimetre per metre even on the tightest track bends.
constexpr int kSamples = 32;
// Knot spacing below which two control points count as one (avoids dividing by zero).
constexpr float kTinyKnot = 1e-4f;

float knot(Vec3 a, Vec3 b) { return std::max(std::sqrt(glm::length(b - a)), kTinyKnot); }
}  // namespace

void Spline::rebuild() {
  measured_ = false;
  ensureMeasured();
}

void Spline::ensureMeasured() const {
  if (measured_) return;
  measured_ = true;
  std::vector<Vec3> world;
  world.reserve(points.size());
  for (Vec3 p : points) world.push_back(transform().transformPoint(p));
  single_ = world.empty() ? transform().position() : world.front();
  buildSegments(world);
  buildTable();
}

void Spline::buildSegments(const std::vector<Vec3>& p) const {
  segments_.clear();
  int n = static_cast<int>(p.size());
  if (n < 2) return;
  // Open ends get a mirrored phantom point, so the curve leaves the first point heading for
  // the second and arrives at the last from the one before it.
  auto at = [&](int i) -> Vec3 {
    if (closed) return p[static_cast<size_t>(((i % n) + n) % n)];
    if (i < 0) return 2.0f * p[0] - p[1];
    if (i >= n) return 2.0f * p[static_cast<size_t>(n - 1)] - p[static_cast<size_t>(n - 2)];
    return p[static_cast<size_t>(i)];
  };
  int count = closed ? n : n - 1;
  segments_.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    Vec3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    Segment s{Vec3(0.0f), Vec3(0.0f), Vec3(0.0f), p1};
    if (glm::length(p2 - p1) > 1e-6f) {
      float t01 = knot(p0, p1), t12 = knot(p1, p2), t23 = knot(p2, p3);
      // Centripetal Catmull-Rom written as a Hermite cubic over the unit interval.
      Vec3 m1 = ((p1 - p0) / t01 - (p2 - p0) / (t01 + t12) + (p2 - p1) / t12) * t12;
      Vec3 m2 = ((p2 - p1) / t12 - (p3 - p1) / (t12 + t23) + (p3 - p2) / t23) * t12;
      s.a = 2.0f * p1 - 2.0f * p2 + m1 + m2;
      s.b = -3.0f * p1 + 3.0f * p2 - 2.0f * m1 - m2;
      s.c = m1;
    }
    segments_.push_back(s);
  }
}

void Spline::buildTable() const {
  distances_.assign(1, 0.0f);
  distances_.reserve(segments_.size() * kSamples + 1);
  float total = 0.0f;
  for (const Segment& s : segments_) {
    Vec3 previous = s.at(0.0f);
    for (int k = 1; k <= kSamples; ++k) {
      Vec3 next = s.at(static_cast<float>(k) / kSamples);
      total += glm::length(next - previous);
      distances_.push_back(total);
      previous = next;
    }
  }
  length_ = total;
}

float Spline::length() const {
  ensureMeasured();
  return length_;
}

float Spline::wrapDistance(float d) const {
  if (closed && length_ > 0.0f) {
    d = std::fmod(d, length_);
    return d < 0.0f ? d + length_ : d;
  }
  return std::clamp(d, 0.0f, length_);
}

Spline::Location Spline::locate(float d) const {
  d = wrapDistance(d);
  auto it = std::upper_bound(distances_.begin(), distances_.end(), d);
  size_t hi = static_cast<size_t>(it - distances_.begin());
  if (hi >= distances_.size()) return {static_cast<int>(segments_.size()) - 1, 1.0f};
  size_t lo = hi - 1;
  const Segment& s = segments_[lo / kSamples];
  float tLo = static_cast<float>(lo % kSamples) / kSamples, tHi = tLo + 1.0f / kSamples;
  float span = distances_[hi] - distances_[lo];
  float into = d - distances_[lo];
  float t = span > 0.0f ? tLo + (tHi - tLo) * into / span : tLo;
  // The curve's speed varies within one sample, so the straight interpolation above can be a few
  // percent off where a long piece meets a short one; one Newton step on the distance from the
  // sample point makes equal distances equal arcs.
  float speed = glm::length(s.slope(t));
  if (speed > 1e-6f) t = std::clamp(t + (into - glm::length(s.at(t) - s.at(tLo))) / speed, tLo, tHi);
  return {static_cast<int>(lo / kSamples), t};
}

Vec3 Spline::pointAtDistance(float d) const {
  ensureMeasured();
  if (segments_.empty()) return single_;
  Location at = locate(d);
  return segments_[static_cast<size_t>(at.segment)].at(at.t);
}

Vec3 Spline::tangentAtDistance(float d) const {
  ensureMeasured();
  if (segments_.empty()) return Vec3(0, 0, 1);
  Location at = locate(d);
  const Segment& s = segments_[static_cast<size_t>(at.segment)];
  Vec3 slope = s.slope(at.t);
  if (glm::dot(slope, slope) < 1e-12f) slope = s.at(1.0f) - s.at(0.0f);
  if (glm::dot(slope, slope) < 1e-12f) return Vec3(0, 0, 1);
  return glm::normalize(slope);
}

RAILHEAD_COMPONENT(Spline) { c.field("points", &Spline::points).field("closed", &Spline::closed); }

}  // namespace railhead
