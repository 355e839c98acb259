/*
 * Solves ray entry in closed form for boxes, balls and capsules. raycastShape picks the solver by
 * kind, and a capsule reuses the ball solver for its ends. Distances are in units of `direction`,
 * which the ball formula needs at unit length. `distance` may be written even on a miss, so read
 * it only after true.
 */
#include "platform/physics/detail/ShapeRaycast.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace railhead {

namespace {

// Works in the box's own axes, where each pair of faces bounds the ray to an interval; the ray is
// inside the box where all three intervals overlap.
bool raycastBox(const Shape& box, Vec3 origin, Vec3 direction, float maxDistance, float& distance, Vec3& normal) {
  glm::mat3 toLocal = glm::transpose(box.axes);
  Vec3 o = toLocal * (origin - box.center);
  Vec3 d = toLocal * direction;
  const Vec3& h = box.halfExtents;
  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  for (int i = 0; i < 3; ++i) {
    // Parallel to these faces: dividing would blow up, so the ray either misses outright or this
    // axis sets no limit.
    if (std::abs(d[i]) < 1e-12f) {
      if (std::abs(o[i]) > h[i]) return false;
      continue;
    }
    float t1 = (-h[i] - o[i]) / d[i], t2 = (h[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    // The last interval to begin gives the entry and its face. With h = 1, o = -5 and d = 1 on an
    // axis, t1 = 4 and t2 = 6.
    if (t1 > enter) {
      enter = t1;
      enterAxis = i;
    }
    exit = std::min(exit, t2);
    if (enter > exit) return false;
  }
  // enter < 0 means the origin is inside (or the box lies behind the ray).
  if (enterAxis < 0 || enter < 0.0f || enter > maxDistance) return false;
  distance = enter;
  normal = box.axes[enterAxis] * (d[enterAxis] > 0.0f ? -1.0f : 1.0f);
  return true;
}

// The entry into a ball, for an origin outside it.
bool raycastBall(Vec3 center, float radius, Vec3 origin, Vec3 direction, float& distance) {
  // Roots of t² + 2bt + c = 0. From 5 away, aimed at the centre of a ball of radius 1: b = -5, c =
  // 24, disc = 1, distance 4.
  Vec3 m = origin - center;
  float b = glm::dot(m, direction);
  float c = glm::dot(m, m) - radius * radius;
  if (c > 0.0f && b > 0.0f) return false;
  float disc = b * b - c;
  if (disc < 0.0f) return false;
  distance = -b - std::sqrt(disc);
  return distance >= 0.0f;
}

bool raycastCapsule(const Shape& capsule, Vec3 origin, Vec3 direction, float maxDistance, float& distance,
                    Vec3& normal) {
  if (capsule.contains(origin)) return false;
  // The capsule is its cylinder and two end balls; from outside, the first entry into any of
  // them is the entry into the capsule.
  Vec3 a = capsule.center - capsule.halfSegment;
  float length = 2.0f * glm::length(capsule.halfSegment);
  float best = std::numeric_limits<float>::infinity();
  Vec3 bestCore(0.0f);
  float t;
  for (Vec3 end : {a, capsule.center + capsule.halfSegment}) {
    if (raycastBall(end, capsule.radius, origin, direction, t) && t < best) {
      best = t;
      bestCore = end;
    }
  }
  // Without length the end balls are the whole shape, and the division below would fail.
  if (length > 1e-9f) {
    Vec3 axis = capsule.halfSegment * (2.0f / length);
    Vec3 w = origin - a;
    // Dropping the parts along the axis leaves a flat ray against circle test.
    Vec3 dp = direction - axis * glm::dot(direction, axis);
    Vec3 wp = w - axis * glm::dot(w, axis);
    float qa = glm::dot(dp, dp);
    // A ray parallel to the axis can enter only through an end ball.
    if (qa > 1e-12f) {
      float qb = glm::dot(dp, wp);
      float qc = glm::dot(wp, wp) - capsule.radius * capsule.radius;
      float disc = qb * qb - qa * qc;
      if (disc >= 0.0f) {
        t = (-qb - std::sqrt(disc)) / qa;
        float along = glm::dot(w + direction * t, axis);
        // Entries beyond either end lie on the endless cylinder, not the capsule; the balls cover
        // those.
        if (t >= 0.0f && along >= 0.0f && along <= length && t < best) {
          best = t;
          bestCore = a + axis * along;
        }
      }
    }
  }
  // Nothing entered leaves best at infinity, which an unbounded ray must not take for a hit.
  if (!(best <= maxDistance) || best == std::numeric_limits<float>::infinity()) return false;
  distance = best;
  // bestCore is the point of the middle segment nearest the entry, so the normal points straight
  // out from it.
  normal = glm::normalize(origin + direction * best - bestCore);
  return true;
}

}  // namespace

bool raycastShape(const Shape& shape, Vec3 origin, Vec3 direction, float maxDistance, float& distance,
                  Vec3& normal) {
  switch (shape.kind) {
    case ShapeKind::Box:
      return raycastBox(shape, origin, direction, maxDistance, distance, normal);
    case ShapeKind::Sphere: {
      if (shape.contains(origin)) return false;
      if (!raycastBall(shape.center, shape.radius, origin, direction, distance) || distance > maxDistance)
        return false;
      normal = glm::normalize(origin + direction * distance - shape.center);
      return true;
    }
    case ShapeKind::Capsule:
      return raycastCapsule(shape, origin, direction, maxDistance, distance, normal);
  }
  return false;
}

}  // namespace railhead
