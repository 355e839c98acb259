#pragma once
#include <string_view>

#include "render/MeshData.h"

namespace railhead {

// The generated shapes a mesh renderer can name. Sizes are for a unit scale, centred on the
// object's origin, +y up:
//   Cube      1 x 1 x 1
//   Sphere    diameter 1
//   Cylinder  diameter 1, height 2 (along y)
//   Capsule   diameter 1, height 2 (along y), rounded ends
//   Cone      base diameter 1 at y = -0.5, tip at y = +0.5
//   Plane     10 x 10 on the ground (x, z), seen from above
//   Quad      1 x 1 upright (x, y), facing -z
//   Wedge     a roof: 1 x 1 base at y = -0.5, ridge along z at y = +0.5
//   Ring      a lamp ring in the (x, y) plane: outer diameter 1, hole 0.55, 0.1 deep ("go")
//   Cross     two crossed bars in the (x, y) plane, 1 across, 0.1 deep ("stop")
enum class MeshKind { Cube, Sphere, Cylinder, Capsule, Cone, Plane, Quad, Wedge, Ring, Cross, Count };

constexpr int meshKindCount = static_cast<int>(MeshKind::Count);

// Reads a shape name as scene files write it, ignoring case ("Cube", "cube"; "Box" is a Cube).
// False for a name that is no shape.
bool meshKindFromName(std::string_view name, MeshKind& out);
std::string_view meshKindName(MeshKind kind);

// Appends the shape's triangles (counter-clockwise seen from outside) in white.
void buildShape(MeshKind kind, MeshData& out);

}  // namespace railhead
