#pragma once
#include <cstdint>
#include <vector>

#include "platform/base/Math.h"

namespace railhead {

// Packs a colour (components 0..1) into the RGBA8 layout the vertex buffers use.
uint32_t packColour(Vec4 colour);

struct MeshVertex {
  Vec3 position;
  uint32_t colour;  // RGBA8, red in the lowest byte
};

// A triangle mesh on the CPU, ready to upload. Normals are not stored: the shaders take the
// face normal from screen-space derivatives, which keeps every shape flat-shaded under any
// scale and lets faces share vertices.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;

  void clear() {
    vertices.clear();
    indices.clear();
  }
  uint32_t addVertex(Vec3 position, uint32_t colour) {
    vertices.push_back({position, colour});
    return static_cast<uint32_t>(vertices.size() - 1);
  }
  void addTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
  // A quad a-b-c-d, counter-clockwise seen from its front.
  void addQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    addTriangle(a, b, c);
    addTriangle(a, c, d);
  }
  // A box given by its eight corners transformed by `basis` (columns: x, y, z half extents)
  // around `centre`; used for rails, sleepers and the bars of signal shapes.
  void addBox(Vec3 centre, glm::mat3 halfBasis, uint32_t colour);
  // Radius of the smallest sphere around the origin that holds every vertex.
  float boundingRadius() const;
};

}  // namespace railhead
