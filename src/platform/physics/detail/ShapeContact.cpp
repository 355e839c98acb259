#include "platform/physics/detail/ShapeContact.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace railhead {

namespace {

constexpr float kParallel = 1e-6f;

Vec3 unitOrUp(Vec3 d) {
  float len = glm::length(d);
  return len > 1e-12f ? d / len : Vec3(0.0f, 1.0f, 0.0f);
}

// The closest points of segments p1-q1 and p2-q2.
void closestBetweenSegments(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2, Vec3& c1, Vec3& c2) {
  Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  float s = 0.0f, t = 0.0f;
  if (a <= 1e-12f && e <= 1e-12f) {
    c1 = p1;
    c2 = p2;
    return;
  }
  if (a <= 1e-12f) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    float c = glm::dot(d1, r);
    if (e <= 1e-12f) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      float b = glm::dot(d1, d2);
      float denom = a * e - b * b;
      s = denom > 1e-12f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  c1 = p1 + d1 * s;
  c2 = p2 + d2 * t;
}

// Two balls: the common case under spheres and capsules, whose cores are points and segments.
bool roundContact(Vec3 ca, float ra, Vec3 cb, float rb, ShapeContact& out, bool wantPoints) {
  Vec3 d = ca - cb;
  float dist2 = glm::dot(d, d);
  float reach = ra + rb;
  if (dist2 > reach * reach) return false;
  float dist = std::sqrt(dist2);
  out.normal = unitOrUp(d);
  out.depth = reach - dist;
  if (wantPoints) {
    out.pointCount = 1;
    out.points[0] = ((ca - out.normal * ra) + (cb + out.normal * rb)) * 0.5f;
  }
  return true;
}

// Signed distance from a point to a box: negative inside.
float boxSignedDistance(const Shape& box, Vec3 p) {
  Vec3 q = glm::abs(glm::transpose(box.axes) * (p - box.center)) - box.halfExtents;
  Vec3 outside = glm::max(q, Vec3(0.0f));
  return glm::length(outside) + std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f);
}

// A ball against a box; the normal points from the box to the ball when `ballFirst`.
bool ballBoxContact(Vec3 c, float r, const Shape& box, ShapeContact& out, bool wantPoints, bool ballFirst) {
  Vec3 local = glm::transpose(box.axes) * (c - box.center);
  Vec3 h = box.halfExtents;
  Vec3 clamped = glm::clamp(local, -h, h);
  Vec3 normal;
  Vec3 surface;  // the box's surface point facing the ball
  if (clamped != local) {
    Vec3 q = box.center + box.axes * clamped;
    Vec3 d = c - q;
    float dist2 = glm::dot(d, d);
    if (dist2 > r * r) return false;
    float dist = std::sqrt(dist2);
    normal = unitOrUp(d);
    out.depth = r - dist;
    surface = q;
  } else {
    // Centre inside: leave through the nearest face.
    int axis = 0;
    float best = h.x - std::abs(local.x);
    for (int i = 1; i < 3; ++i) {
      float pen = h[i] - std::abs(local[i]);
      if (pen < best) {
        best = pen;
        axis = i;
      }
    }
    normal = box.axes[axis] * (local[axis] < 0.0f ? -1.0f : 1.0f);
    out.depth = best + r;
    surface = c + normal * best;
  }
  out.normal = ballFirst ? normal : -normal;
  if (wantPoints) {
    out.pointCount = 1;
    out.points[0] = (surface + (c - normal * r)) * 0.5f;
  }
  return true;
}

// The point of a capsule's core segment that reaches deepest into (or closest to) a box. The
// signed distance to a box is convex along a segment, so a golden-section search finds it.
Vec3 coreNearestBox(const Shape& capsule, const Shape& box) {
  Vec3 a = capsule.center - capsule.halfSegment, b = capsule.center + capsule.halfSegment;
  if (glm::dot(capsule.halfSegment, capsule.halfSegment) <= 1e-12f) return capsule.center;
  constexpr float kGolden = 0.6180339887f;
  float lo = 0.0f, hi = 1.0f;
  float x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
  float f1 = boxSignedDistance(box, a + (b - a) * x1), f2 = boxSignedDistance(box, a + (b - a) * x2);
  for (int i = 0; i < 32; ++i) {
    if (f1 <= f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - kGolden * (hi - lo);
      f1 = boxSignedDistance(box, a + (b - a) * x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + kGolden * (hi - lo);
      f2 = boxSignedDistance(box, a + (b - a) * x2);
    }
  }
  float t = (lo + hi) * 0.5f;
  // The search lands inside the interval; an end of the segment may still be the best.
  float ft = boxSignedDistance(box, a + (b - a) * t);
  if (boxSignedDistance(box, a) < ft) return a;
  if (boxSignedDistance(box, b) < ft) return b;
  return a + (b - a) * t;
}

struct BoxAxis {
  float overlap = 0.0f;
  int kind = -1;  // 0: a face of A (index i), 1: a face of B (index j), 2: edge i of A × edge j of B
  int i = 0, j = 0;
  float sign = 1.0f;  // of the axis, so that the normal points from B towards A
  Vec3 normal{0.0f};  // unit, from B towards A
};

// Separating-axis test of two boxes; false as soon as one axis separates them. Works in A's
// frame so each axis costs a few products (the rotation between the boxes is computed once).
// With `Track`, `best` receives the axis of least overlap, as the normal from B to A.
template <bool Track>
bool separatingAxisTest(const Shape& A, const Shape& B, BoxAxis& best) {
  glm::mat3 R, absR;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      R[i][j] = glm::dot(A.axes[i], B.axes[j]);
      absR[i][j] = std::abs(R[i][j]) + kParallel;
    }
  Vec3 d = B.center - A.center;
  Vec3 t(glm::dot(d, A.axes[0]), glm::dot(d, A.axes[1]), glm::dot(d, A.axes[2]));
  const Vec3& ea = A.halfExtents;
  const Vec3& eb = B.halfExtents;
  best.overlap = std::numeric_limits<float>::infinity();
  auto consider = [&](float overlap, int kind, int i, int j, float sign) {
    if (Track && overlap < best.overlap) best = {overlap, kind, i, j, sign, Vec3(0.0f)};
  };
  for (int i = 0; i < 3; ++i) {
    float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
    float overlap = ea[i] + rb - std::abs(t[i]);
    if (overlap < 0.0f) return false;
    consider(overlap, 0, i, 0, t[i] > 0.0f ? -1.0f : 1.0f);
  }
  for (int j = 0; j < 3; ++j) {
    float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
    float dist = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
    float overlap = ra + eb[j] - std::abs(dist);
    if (overlap < 0.0f) return false;
    consider(overlap, 1, 0, j, dist > 0.0f ? -1.0f : 1.0f);
  }
  // Boxes turned alike (cars on one straight track, a trigger along it) have their edges
  // parallel: every edge axis is then a face axis already tested.
  // (Within about a tenth of a degree, which shifts a contact by at most a hair.)
  int parallel = 0;
  for (int i = 0; i < 3; ++i)
    parallel += std::max(absR[i][0], std::max(absR[i][1], absR[i][2])) >= 1.0f;
  if (parallel == 3) {
    if (Track) best.normal = (best.kind == 0 ? A.axes[best.i] : B.axes[best.j]) * best.sign;
    return true;
  }
  // Edge axes lose ties against face axes: face contacts are the stable ones for resting boxes.
  constexpr float kEdgeBias = 1.001f;
  for (int i = 0; i < 3; ++i) {
    int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
      float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
      float dist = t[i2] * R[i1][j] - t[i1] * R[i2][j];
      float overlap = ra + rb - std::abs(dist);
      if (overlap < 0.0f) return false;
      if (!Track) continue;
      float len2 = 1.0f - R[i][j] * R[i][j];
      if (len2 < 1e-6f) continue;  // parallel edges: the face axes already cover them
      float len = std::sqrt(len2);
      consider(overlap / len * kEdgeBias, 2, i, j, dist > 0.0f ? -1.0f : 1.0f);
    }
  }
  if (!Track) return true;
  float sign = best.sign;
  if (best.kind == 0) {
    best.normal = A.axes[best.i] * sign;
  } else if (best.kind == 1) {
    best.normal = B.axes[best.j] * sign;
  } else {
    best.normal = glm::normalize(glm::cross(A.axes[best.i], B.axes[best.j])) * sign;
    best.overlap /= kEdgeBias;
  }
  return true;
}

// Contact points of a face contact: the incident box's face, clipped to the reference face's
// sides, each point kept if it lies below the reference face, placed midway between the faces.
int faceContactPoints(const Shape& ref, const Shape& inc, Vec3 refNormal, Vec3* outPoints) {
  // refNormal points from the reference box towards the incident one.
  int refAxis = 0;
  float bestDot = -1.0f;
  for (int k = 0; k < 3; ++k) {
    float d = std::abs(glm::dot(ref.axes[k], refNormal));
    if (d > bestDot) {
      bestDot = d;
      refAxis = k;
    }
  }
  int incAxis = 0;
  bestDot = -1.0f;
  for (int k = 0; k < 3; ++k) {
    float d = std::abs(glm::dot(inc.axes[k], refNormal));
    if (d > bestDot) {
      bestDot = d;
      incAxis = k;
    }
  }
  float incSign = glm::dot(inc.axes[incAxis], refNormal) > 0.0f ? -1.0f : 1.0f;
  Vec3 incCenter = inc.center + inc.axes[incAxis] * (incSign * inc.halfExtents[incAxis]);
  int u = (incAxis + 1) % 3, v = (incAxis + 2) % 3;
  Vec3 du = inc.axes[u] * inc.halfExtents[u], dv = inc.axes[v] * inc.halfExtents[v];

  Vec3 poly[8], next[8];
  int count = 4;
  poly[0] = incCenter + du + dv;
  poly[1] = incCenter - du + dv;
  poly[2] = incCenter - du - dv;
  poly[3] = incCenter + du - dv;

  for (int side = 0; side < 4 && count > 0; ++side) {
    int k = (refAxis + 1 + side / 2) % 3;
    Vec3 n = ref.axes[k] * (side % 2 == 0 ? 1.0f : -1.0f);
    float limit = glm::dot(ref.center, n) + ref.halfExtents[k];
    int outCount = 0;
    for (int p = 0; p < count; ++p) {
      Vec3 s = poly[p], e = poly[(p + 1) % count];
      float ds = glm::dot(s, n) - limit, de = glm::dot(e, n) - limit;
      if (ds <= 0.0f) next[outCount++] = s;
      if ((ds <= 0.0f) != (de <= 0.0f) && outCount < 8) next[outCount++] = s + (e - s) * (ds / (ds - de));
    }
    count = outCount;
    std::copy(next, next + count, poly);
  }

  // Keep what lies below the reference face, placed midway between the faces.
  float plane = glm::dot(ref.center, refNormal) + ref.halfExtents[refAxis];
  int kept = 0;
  for (int p = 0; p < count; ++p) {
    float below = glm::dot(poly[p], refNormal) - plane;
    if (below <= 0.0f) poly[kept++] = poly[p] - refNormal * (below * 0.5f);
  }
  if (kept <= 4) {
    std::copy(poly, poly + kept, outPoints);
    return kept;
  }
  // More than four: the extremes along the face's two sides span the patch well enough.
  int pick[4] = {0, 0, 0, 0};
  Vec3 side1 = ref.axes[(refAxis + 1) % 3], side2 = ref.axes[(refAxis + 2) % 3];
  for (int p = 1; p < kept; ++p) {
    if (glm::dot(poly[p], side1) < glm::dot(poly[pick[0]], side1)) pick[0] = p;
    if (glm::dot(poly[p], side1) > glm::dot(poly[pick[1]], side1)) pick[1] = p;
    if (glm::dot(poly[p], side2) < glm::dot(poly[pick[2]], side2)) pick[2] = p;
    if (glm::dot(poly[p], side2) > glm::dot(poly[pick[3]], side2)) pick[3] = p;
  }
  int out = 0;
  for (int k = 0; k < 4; ++k) {
    if (std::find(pick, pick + k, pick[k]) != pick + k) continue;
    outPoints[out++] = poly[pick[k]];
  }
  return out;
}

// The point where two crossing edges meet: the closest points of the edge of each box that
// faces the other, averaged.
Vec3 edgeContactPoint(const Shape& A, const Shape& B, const BoxAxis& axis) {
  Vec3 ca = A.center, cb = B.center;
  for (int k = 0; k < 3; ++k) {
    if (k != axis.i) ca += A.axes[k] * (A.halfExtents[k] * (glm::dot(A.axes[k], axis.normal) > 0.0f ? -1.0f : 1.0f));
    if (k != axis.j) cb += B.axes[k] * (B.halfExtents[k] * (glm::dot(B.axes[k], axis.normal) > 0.0f ? 1.0f : -1.0f));
  }
  Vec3 ea = A.axes[axis.i] * A.halfExtents[axis.i], eb = B.axes[axis.j] * B.halfExtents[axis.j];
  Vec3 pa, pb;
  closestBetweenSegments(ca - ea, ca + ea, cb - eb, cb + eb, pa, pb);
  return (pa + pb) * 0.5f;
}

bool boxBoxContact(const Shape& A, const Shape& B, ShapeContact& out, bool wantPoints) {
  BoxAxis axis;
  if (!separatingAxisTest<true>(A, B, axis)) return false;
  out.normal = axis.normal;
  out.depth = axis.overlap;
  if (!wantPoints) return true;
  if (axis.kind == 0)
    out.pointCount = faceContactPoints(A, B, -axis.normal, out.points);
  else if (axis.kind == 1)
    out.pointCount = faceContactPoints(B, A, axis.normal, out.points);
  else {
    out.points[0] = edgeContactPoint(A, B, axis);
    out.pointCount = 1;
  }
  if (out.pointCount == 0) {
    // Only rounding can leave the clipped face empty; the middle of the shared box will do.
    Bounds a = A.bounds(), b = B.bounds();
    out.points[0] = (glm::max(a.min, b.min) + glm::min(a.max, b.max)) * 0.5f;
    out.pointCount = 1;
  }
  return true;
}

void core(const Shape& s, Vec3& a, Vec3& b) {
  a = s.center - s.halfSegment;
  b = s.center + s.halfSegment;
}

}  // namespace

bool findContact(const Shape& a, const Shape& b, ShapeContact& out, bool wantPoints) {
  out.pointCount = 0;
  bool aBox = a.kind == ShapeKind::Box, bBox = b.kind == ShapeKind::Box;
  if (aBox && bBox) return boxBoxContact(a, b, out, wantPoints);
  if (aBox || bBox) {
    const Shape& box = aBox ? a : b;
    const Shape& round = aBox ? b : a;
    Vec3 c = round.kind == ShapeKind::Sphere ? round.center : coreNearestBox(round, box);
    return ballBoxContact(c, round.radius, box, out, wantPoints, !aBox);
  }
  // Spheres and capsules: the closest points of their cores (a sphere's core is a point).
  Vec3 a0, a1, b0, b1, pa, pb;
  core(a, a0, a1);
  core(b, b0, b1);
  closestBetweenSegments(a0, a1, b0, b1, pa, pb);
  return roundContact(pa, a.radius, pb, b.radius, out, wantPoints);
}

bool shapesOverlap(const Shape& a, const Shape& b) {
  if (a.kind == ShapeKind::Box && b.kind == ShapeKind::Box) {
    BoxAxis unused;
    return separatingAxisTest<false>(a, b, unused);
  }
  ShapeContact unused;
  return findContact(a, b, unused, false);
}

}  // namespace railhead
