#include "render/MeshShapes.h"

#include <algorithm>
#include <cmath>

namespace railhead {

namespace {

constexpr uint32_t white = 0xffffffffu;
constexpr float pi = 3.14159265358979f;
constexpr int roundSegments = 12;

// Steps from +x towards +z as i grows; the winding of the cylinder, sphere and cone relies on that
// direction.
Vec3 onCircle(int i, int segments, float radius, float y) {
  float a = 2.0f * pi * static_cast<float>(i) / static_cast<float>(segments);
  return Vec3(radius * std::cos(a), y, radius * std::sin(a));
}

// A closed ring of vertical quads from height y0 to y1 with a cap at each end.
void addCylinder(MeshData& m, float radius, float y0, float y1, int segments) {
  uint32_t base = static_cast<uint32_t>(m.vertices.size());
  // Bottom and top vertices alternate, so step i has its lower one at base + 2i and its upper one
  // right after it.
  for (int i = 0; i < segments; ++i) {
    m.addVertex(onCircle(i, segments, radius, y0), white);
    m.addVertex(onCircle(i, segments, radius, y1), white);
  }
  uint32_t bottom = m.addVertex(Vec3(0, y0, 0), white);
  uint32_t top = m.addVertex(Vec3(0, y1, 0), white);
  for (int i = 0; i < segments; ++i) {
    // With 12 segments, i = 11 pairs base + 22 with base + 0, which closes the ring.
    uint32_t a = base + 2 * i, b = base + 2 * ((i + 1) % segments);
    m.addQuad(a, a + 1, b + 1, b);
    m.addTriangle(bottom, a, b);
    m.addTriangle(top, b + 1, a + 1);
  }
}

// Latitude rings from the south pole to the north pole.
void addSphere(MeshData& m, float radius, int rings, int segments = roundSegments) {
  uint32_t south = m.addVertex(Vec3(0, -radius, 0), white);
  uint32_t first = static_cast<uint32_t>(m.vertices.size());
  for (int r = 1; r < rings; ++r) {
    float lat = -pi / 2 + pi * static_cast<float>(r) / static_cast<float>(rings);
    for (int i = 0; i < segments; ++i)
      m.addVertex(onCircle(i, segments, radius * std::cos(lat), radius * std::sin(lat)), white);
  }
  uint32_t north = m.addVertex(Vec3(0, radius, 0), white);
  int last = rings - 2;
  auto at = [&](int ring, int i) { return first + ring * segments + (i % segments); };
  for (int i = 0; i < segments; ++i) {
    m.addTriangle(south, at(0, i), at(0, i + 1));
    m.addTriangle(north, at(last, i + 1), at(last, i));
    for (int r = 0; r < last; ++r) m.addQuad(at(r, i), at(r + 1, i), at(r + 1, i + 1), at(r, i + 1));
  }
}

void addCone(MeshData& m, int segments = roundSegments) {
  uint32_t base = static_cast<uint32_t>(m.vertices.size());
  for (int i = 0; i < segments; ++i) m.addVertex(onCircle(i, segments, 0.5f, -0.5f), white);
  uint32_t tip = m.addVertex(Vec3(0, 0.5f, 0), white);
  uint32_t centre = m.addVertex(Vec3(0, -0.5f, 0), white);
  for (int i = 0; i < segments; ++i) {
    uint32_t a = base + i, b = base + (i + 1) % segments;
    m.addTriangle(tip, b, a);
    m.addTriangle(centre, a, b);
  }
}

void addRing(MeshData& m, int segments = 16) {
  const float outer = 0.5f, inner = 0.275f, depth = 0.05f;
  uint32_t base = static_cast<uint32_t>(m.vertices.size());
  for (int i = 0; i < segments; ++i) {
    float a = 2.0f * pi * static_cast<float>(i) / segments;
    Vec3 dir(std::cos(a), std::sin(a), 0);
    for (float z : {-depth, depth}) {
      m.addVertex(dir * outer + Vec3(0, 0, z), white);
      m.addVertex(dir * inner + Vec3(0, 0, z), white);
    }
  }
  // Per segment: 0 outer front, 1 inner front, 2 outer back, 3 inner back (front is -z).
  for (int i = 0; i < segments; ++i) {
    uint32_t a = base + 4 * i, b = base + 4 * ((i + 1) % segments);
    m.addQuad(a, a + 1, b + 1, b);          // front face
    m.addQuad(a + 2, b + 2, b + 3, a + 3);  // back face
    m.addQuad(a, b, b + 2, a + 2);          // outer rim
    m.addQuad(a + 1, a + 3, b + 3, b + 1);  // inner rim
  }
}

void addCross(MeshData& m) {
  for (float angle : {45.0f, -45.0f}) {
    float a = glm::radians(angle);
    // Each bar is 1 long, 0.22 wide and 0.1 thick. Turned by 45 degrees, its corner reaches (0.5 +
    // 0.11) * 0.707 = 0.43 along x and y, so the cross stays within the 0.5 bound.
    glm::mat3 half(Vec3(std::cos(a), std::sin(a), 0) * 0.5f, Vec3(-std::sin(a), std::cos(a), 0) * 0.11f,
                   Vec3(0, 0, 0.05f));
    m.addBox(Vec3(0), half, white);
  }
}

void addWedge(MeshData& m) {
  uint32_t b = static_cast<uint32_t>(m.vertices.size());
  // The three corners at z = -0.5 become b + 0 to b + 2, and their twins at +0.5 become b + 3 to b
  // + 5.
  for (float z : {-0.5f, 0.5f}) {
    m.addVertex(Vec3(-0.5f, -0.5f, z), white);
    m.addVertex(Vec3(0.5f, -0.5f, z), white);
    m.addVertex(Vec3(0.0f, 0.5f, z), white);
  }
  m.addTriangle(b + 0, b + 2, b + 1);          // back gable (-z)
  m.addTriangle(b + 3, b + 4, b + 5);          // front gable (+z)
  m.addQuad(b + 1, b + 2, b + 5, b + 4);       // right slope
  m.addQuad(b + 0, b + 3, b + 5, b + 2);       // left slope
  m.addQuad(b + 0, b + 1, b + 4, b + 3);       // floor
}

// Baked ambient occlusion: corners low on a shape take less of the sky's light than those at
// its top, as the foot of a wall, a trunk or a wagon's sides does near the ground and under the
// parts above it. Written into the vertex colours, which the shader multiplies in. The ground
// lies flat and lamps glow as they are: planes, rings and crosses keep white.
void occludeTowardsFoot(MeshShape shape, MeshData& m, size_t from) {
  if (shape == MeshShape::Plane || shape == MeshShape::Ring || shape == MeshShape::Cross) return;
  for (size_t i = from; i < m.vertices.size(); ++i) {
    float t = std::clamp((m.vertices[i].position.y + 0.5f) / 0.8f, 0.0f, 1.0f);
    float light = 0.8f + 0.2f * t * t * (3.0f - 2.0f * t);
    m.vertices[i].colour = packColour(Vec4(light, light, light, 1.0f));
  }
}

}  // namespace

void buildShape(MeshShape shape, MeshData& out) {
  size_t first = out.vertices.size();
  switch (shape) {
    case MeshShape::None:
      break;
    case MeshShape::Box:
      out.addBox(Vec3(0), glm::mat3(0.5f), white);
      break;
    case MeshShape::Sphere:
    case MeshShape::Capsule:  // drawn as a cylinder between two spheres, see SceneWorld
      addSphere(out, 0.5f, 8);
      break;
    case MeshShape::Cylinder:
      addCylinder(out, 0.5f, -0.5f, 0.5f, roundSegments);
      break;
    case MeshShape::Cone:
      addCone(out);
      break;
    case MeshShape::Plane: {
      uint32_t b = static_cast<uint32_t>(out.vertices.size());
      for (Vec3 p : {Vec3(-0.5f, 0, -0.5f), Vec3(-0.5f, 0, 0.5f), Vec3(0.5f, 0, 0.5f), Vec3(0.5f, 0, -0.5f)})
        out.addVertex(p, white);
      out.addQuad(b, b + 1, b + 2, b + 3);
      break;
    }
    case MeshShape::Wedge:
      addWedge(out);
      break;
    case MeshShape::Ring:
      addRing(out);
      break;
    case MeshShape::Cross:
      addCross(out);
      break;
  }
  occludeTowardsFoot(shape, out, first);
}

bool buildFarShape(MeshShape shape, MeshData& out) {
  constexpr int farSegments = 8;
  size_t first = out.vertices.size();
  switch (shape) {
    case MeshShape::Sphere:
    case MeshShape::Capsule:
      addSphere(out, 0.5f, 4, farSegments);
      occludeTowardsFoot(shape, out, first);
      return true;
    case MeshShape::Cylinder:
      addCylinder(out, 0.5f, -0.5f, 0.5f, farSegments);
      occludeTowardsFoot(shape, out, first);
      return true;
    case MeshShape::Cone:
      addCone(out, farSegments);
      occludeTowardsFoot(shape, out, first);
      return true;
    case MeshShape::Ring:
      addRing(out, farSegments);
      return true;
    case MeshShape::None:
    case MeshShape::Box:
    case MeshShape::Plane:
    case MeshShape::Wedge:
    case MeshShape::Cross:
      break;
  }
  return false;
}

}  // namespace railhead
