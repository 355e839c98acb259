/*
 * Packs colours, and builds boxes and measures bounds for meshes held as plain vertex and index
 * lists.
 */
#include "render/MeshData.h"

#include <algorithm>
#include <cmath>

namespace railhead {

uint32_t packColour(Vec4 colour) {
  // Out-of-range components are clamped, then rounded: 0.5 gives 127.5, stored as 128.
  auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return byte(colour.r) | byte(colour.g) << 8 | byte(colour.b) << 16 | byte(colour.a) << 24;
}

// The basis must be right-handed, as a mirrored one would turn the faces inside out. Corners are
// numbered from the current vertex count, so boxes can follow other shapes in one mesh.
void MeshData::addBox(Vec3 centre, glm::mat3 halfBasis, uint32_t colour) {
  uint32_t base = static_cast<uint32_t>(vertices.size());
  for (int i = 0; i < 8; ++i) {
    Vec3 s((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
    addVertex(centre + halfBasis * s, colour);
  }
  // Corner bits: 1 = +x, 2 = +y, 4 = +z. Faces counter-clockwise seen from outside.
  const uint32_t faces[6][4] = {{1, 3, 7, 5}, {0, 4, 6, 2}, {2, 6, 7, 3},
                                {0, 1, 5, 4}, {4, 5, 7, 6}, {0, 2, 3, 1}};
  for (auto& f : faces) addQuad(base + f[0], base + f[1], base + f[2], base + f[3]);
}

float MeshData::boundingRadius() const {
  float r2 = 0.0f;
  // Squared lengths are compared so that one square root is enough; an empty mesh gives 0.
  for (auto& v : vertices) r2 = std::max(r2, glm::dot(v.position, v.position));
  return std::sqrt(r2);
}

}  // namespace railhead
