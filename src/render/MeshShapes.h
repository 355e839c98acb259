#pragma once
#include "platform/media/MeshRenderer.h"
#include "render/MeshData.h"

namespace railhead {

constexpr int meshShapeCount = static_cast<int>(MeshShape::Cross) + 1;

// Appends a shape's triangles (counter-clockwise seen from outside) in white, at the sizes
// MeshRenderer promises: centred, inside [-0.5, 0.5] on every axis. A capsule's mesh is its
// round end, a sphere; the scene pass stretches it into a capsule from parts.
void buildShape(MeshShape shape, MeshData& out);
// The same shape with fewer sides, for when it stands far enough away that they cannot be told
// apart; false (nothing added) for a shape with no sides to spare.
bool buildFarShape(MeshShape shape, MeshData& out);

}  // namespace railhead
