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

void Spline::measure() const {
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
  distances_.clear();
  samplePoints_.clear();
  if (segments_.empty()) {
    length_ = 0.0f;
    return;
  }
  distances_.reserve(segments_.size() * kSamples + 1);
  samplePoints_.reserve(segments_.size() * kSamples + 1);
  float total = 0.0f;
  distances_.push_back(0.0f);
  samplePoints_.push_back(segments_.front().at(0.0f));
  for (const Segment& s : segments_) {
    for (int k = 1; k <= kSamples; ++k) {
      Vec3 next = s.at(static_cast<float>(k) / kSamples);
      total += glm::length(next - samplePoints_.back());
      distances_.push_back(total);
      samplePoints_.push_back(next);
    }
  }
  length_ = total;
}

float Spline::wrapDistance(float d) const {
  if (closed && length_ > 0.0f) {
    d = std::fmod(d, length_);
    return d < 0.0f ? d + length_ : d;
  }
  return std::clamp(d, 0.0f, length_);
}

Spline::Sample Spline::sampleAtDistance(float d) const {
  uint32_t cursor = 0;
  return sampleAtDistance(d, cursor);
}

Spline::Sample Spline::sampleAtDistance(float d, uint32_t& cursor) const {
  ensureMeasured();
  if (segments_.empty()) return {single_, Vec3(0, 0, 1)};
  d = wrapDistance(d);
  size_t last = distances_.size() - 1;
  auto holds = [&](size_t i) { return i < last && distances_[i] <= d && d < distances_[i + 1]; };
  // A follower is usually still in the same sample as last time, or in a neighbour.
  size_t lo = cursor;
  if (!holds(lo)) {
    if (holds(lo + 1))
      ++lo;
    else if (lo > 0 && holds(lo - 1))
      --lo;
    else
      lo = static_cast<size_t>(std::upper_bound(distances_.begin(), distances_.end(), d) - distances_.begin()) - 1;
  }
  lo = std::min(lo, last - 1);  // the very end belongs to the last sample
  cursor = static_cast<uint32_t>(lo);
  size_t hi = lo + 1;
  const Segment& s = segments_[lo / kSamples];
  float tLo = static_cast<float>(lo % kSamples) / kSamples, tHi = tLo + 1.0f / kSamples;
  float span = distances_[hi] - distances_[lo];
  float into = std::min(d - distances_[lo], span);
  float t = span > 0.0f ? tLo + (tHi - tLo) * into / span : tLo;
  Vec3 point = s.at(t), slope = s.slope(t);
  float speed = glm::length(slope);
  if (speed < 1e-6f) {
    // A piece of no length (a repeated point): head for where the piece goes, if anywhere.
    Vec3 chord = s.at(1.0f) - s.at(0.0f);
    return {point, glm::dot(chord, chord) > 1e-12f ? glm::normalize(chord) : Vec3(0, 0, 1)};
  }
  // The curve's speed varies within one sample, so the straight interpolation above can be a few
  // percent off where a long piece meets a short one. One Newton step on the distance from the
  // sample point (taken along the slope) makes equal distances equal arcs.
  float shift = std::clamp((into - glm::length(point - samplePoints_[lo])) / speed, tLo - t, tHi - t);
  return {point + slope * shift, slope / speed};
}

Vec3 Spline::pointAtDistance(float d) const { return sampleAtDistance(d).point; }

Vec3 Spline::tangentAtDistance(float d) const { return sampleAtDistance(d).tangent; }

RAILHEAD_COMPONENT(Spline) { c.field("points", &Spline::points).field("closed", &Spline::closed); }

}  // namespace railhead
