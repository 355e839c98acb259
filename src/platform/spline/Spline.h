#pragma once
#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/base/Math.h"

namespace railhead {

// A smooth curve through a list of control points, for tracks that cars follow at a steady
// speed. The curve is a centripetal Catmull-Rom spline (it passes through every point and never
// loops or overshoots between close points); distances along it are world units, measured through
// a lookup table so that a follower's speed is the same on tight bends and long straights.
//
// Scene fields: `points` (list of 3-vectors in this object's local space) and `closed` (the last
// point joins back to the first). Splines stay where the scene puts them: the curve is measured in
// world space on first use, so call rebuild() after changing the points or moving the object.
class Spline final : public Component {
 public:
  std::vector<Vec3> points;
  bool closed = false;

  // Length of the whole curve in world units; 0 with fewer than two points.
  float length() const {
    ensureMeasured();
    return length_;
  }
  // The world point at distance d from the first point. d is clamped to [0, length] on an open
  // spline and wraps around on a closed one. With no points this is the object's own position.
  Vec3 pointAtDistance(float d) const;
  // Unit direction of travel towards larger distances at d (world space); +z when the curve has
  // no extent.
  Vec3 tangentAtDistance(float d) const;
  // The point at fraction f of the length (0 = first point, 1 = end).
  Vec3 pointAtFraction(float f) const { return pointAtDistance(f * length()); }
  Vec3 tangentAtFraction(float f) const { return tangentAtDistance(f * length()); }
  // Point and tangent at d in one look-up (what a follower needs every step).
  struct Sample {
    Vec3 point;
    Vec3 tangent;
  };
  Sample sampleAtDistance(float d) const;
  // The same, for a caller that moves a little at a time: `cursor` remembers where on the table
  // the last look-up ended (start it at 0), which spares the search along it.
  Sample sampleAtDistance(float d, uint32_t& cursor) const;

  // Measures the curve again from the current points, closed flag and world pose.
  void rebuild();

 private:
  // One piece between two control points as a cubic in t from 0 to 1: ((a t + b) t + c) t + d.
  struct Segment {
    Vec3 a, b, c, d;
    Vec3 at(float t) const { return ((a * t + b) * t + c) * t + d; }
    Vec3 slope(float t) const { return (3.0f * a * t + 2.0f * b) * t + c; }
  };

  void ensureMeasured() const {
    if (!measured_) measure();
  }
  void measure() const;
  void buildSegments(const std::vector<Vec3>& world) const;
  void buildTable() const;
  float wrapDistance(float d) const;

  mutable bool measured_ = false;
  mutable Vec3 single_{0.0f};             // the only point when there is no segment
  mutable std::vector<Segment> segments_;
  mutable std::vector<float> distances_;  // cumulative length at each sample
  mutable std::vector<Vec3> samplePoints_;
  mutable float length_ = 0.0f;
};

}  // namespace railhead
