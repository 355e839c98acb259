#pragma once
// Whether two collider volumes overlap, and how: the push that separates them and where they
// touch.
#include "platform/physics/Shape.h"

namespace railhead {

struct ShapeContact {
  // Unit, pointing from the second shape towards the first: the way to push the first one out.
  Vec3 normal{0.0f, 1.0f, 0.0f};
  // How far the first shape has to move along the normal to stop overlapping.
  float depth = 0.0f;
  // Points on the contact surface (midway between the two surfaces); filled only when asked.
  int pointCount = 0;
  Vec3 points[4];
};

// True when the shapes overlap or touch; then `out` holds the normal and depth, and the contact
// points too when `wantPoints`.
bool findContact(const Shape& a, const Shape& b, ShapeContact& out, bool wantPoints);
// The same answer as findContact, for less work when only the answer matters.
bool shapesOverlap(const Shape& a, const Shape& b);

}  // namespace railhead
