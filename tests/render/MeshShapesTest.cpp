#include "render/MeshShapes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace railhead {
namespace {

struct Triangle {
  Vec3 a, b, c;
  Vec3 normal() const { return glm::cross(b - a, c - a); }
  Vec3 centre() const { return (a + b + c) / 3.0f; }
};

std::vector<Triangle> trianglesOf(const MeshData& m) {
  std::vector<Triangle> out;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3)
    out.push_back({m.vertices[m.indices[i]].position, m.vertices[m.indices[i + 1]].position,
                   m.vertices[m.indices[i + 2]].position});
  return out;
}

// Whether a line along z through (x, y) passes through any triangle of the mesh.
bool coversPoint(const MeshData& m, float x, float y) {
  for (const Triangle& t : trianglesOf(m)) {
    auto side = [&](Vec3 p, Vec3 q) { return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x); };
    float s1 = side(t.a, t.b), s2 = side(t.b, t.c), s3 = side(t.c, t.a);
    bool hasNeg = s1 < 0 || s2 < 0 || s3 < 0, hasPos = s1 > 0 || s2 > 0 || s3 > 0;
    if (!(hasNeg && hasPos) && std::abs(t.normal().z) > 1e-6f) return true;
  }
  return false;
}

TEST(MeshShapes, EveryShapeIsWholeAndFitsTheUnitBox) {
  for (int k = 1; k < meshShapeCount; ++k) {
    auto shape = static_cast<MeshShape>(k);
    SCOPED_TRACE(enumName(shape));
    MeshData m;
    buildShape(shape, m);
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
    for (const MeshVertex& v : m.vertices)
      for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(v.position[axis]), 0.5f + 1e-5f);
    for (const Triangle& t : trianglesOf(m)) EXPECT_GT(glm::length(t.normal()), 1e-6f) << "degenerate triangle";
  }
}

TEST(MeshShapes, SolidShapesFaceOutwards) {
  for (MeshShape shape : {MeshShape::Box, MeshShape::Sphere, MeshShape::Cylinder, MeshShape::Cone, MeshShape::Wedge,
                          MeshShape::Capsule, MeshShape::Cross}) {
    SCOPED_TRACE(enumName(shape));
    MeshData m;
    buildShape(shape, m);
    // Each of these is convex about the origin (the cross is two boxes through it).
    for (const Triangle& t : trianglesOf(m)) EXPECT_GT(glm::dot(t.normal(), t.centre()), 0.0f);
  }
  MeshData plane;
  buildShape(MeshShape::Plane, plane);
  for (const Triangle& t : trianglesOf(plane)) EXPECT_GT(t.normal().y, 0.0f);
}

TEST(MeshShapes, GoAndStopLampsDifferInShape) {
  MeshData ring, cross;
  buildShape(MeshShape::Ring, ring);
  buildShape(MeshShape::Cross, cross);
  // The ring is open in the middle where the cross meets; the cross leaves gaps where the ring is.
  EXPECT_FALSE(coversPoint(ring, 0, 0));
  EXPECT_TRUE(coversPoint(cross, 0, 0));
  EXPECT_TRUE(coversPoint(ring, 0, 0.4f));
  EXPECT_FALSE(coversPoint(cross, 0, 0.4f));
}

}  // namespace
}  // namespace railhead
