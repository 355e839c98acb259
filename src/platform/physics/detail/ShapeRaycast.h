#pragma once
// Where a ray first enters a collider volume.
#include "platform/physics/Shape.h"

namespace railhead {

// `direction` is unit length. True when the ray, starting outside the shape, enters it within
// maxDistance; then `distance` and the outward surface `normal` at the entry. A ray that
// starts inside the shape does not hit it.
bool raycastShape(const Shape& shape, Vec3 origin, Vec3 direction, float maxDistance, float& distance,
                  Vec3& normal);

}  // namespace railhead
