#include "render/RailGeometry.h"

#include <array>
#include <cmath>
#include <vector>

namespace railhead {

namespace {

struct Frame {
  Vec3 position, right, up, forward;
};

// A frame whose right vector stays level, so that the track never leans on slopes.
Frame frameAt(Vec3 position, Vec3 forward) {
  forward = glm::normalize(forward);
  Vec3 right = glm::cross(Vec3(0, 1, 0), forward);
  if (glm::dot(right, right) < 1e-8f) right = Vec3(1, 0, 0);
  right = glm::normalize(right);
  return {position, right, glm::cross(forward, right), forward};
}

// Extrudes a closed 2D profile (x along right, y along up) through every frame.
template <size_t N>
void extrude(std::span<const Frame> frames, const std::array<Vec2, N>& profile, Vec2 offset, uint32_t colour,
             MeshData& out) {
  uint32_t base = static_cast<uint32_t>(out.vertices.size());
  for (const Frame& f : frames)
    for (Vec2 p : profile) out.addVertex(f.position + f.right * (p.x + offset.x) + f.up * (p.y + offset.y), colour);
  for (size_t k = 0; k + 1 < frames.size(); ++k)
    for (size_t i = 0; i < N; ++i) {
      uint32_t a = base + static_cast<uint32_t>(k * N + i);
      uint32_t b = base + static_cast<uint32_t>(k * N + (i + 1) % N);
      out.addQuad(a, b, b + N, a + N);
    }
}

}  // namespace

void buildRailRibbon(std::span<const Vec3> points, const RailStyle& s, MeshData& out, float firstSleeper) {
  // Drop repeated points: they have no direction.
  std::vector<Vec3> line;
  for (Vec3 p : points)
    if (line.empty() || glm::distance(line.back(), p) > 1e-4f) line.push_back(p);
  if (line.size() < 2) return;

  std::vector<Frame> frames;
  frames.reserve(line.size());
  for (size_t i = 0; i < line.size(); ++i) {
    Vec3 ahead = line[std::min(i + 1, line.size() - 1)] - line[i > 0 ? i - 1 : 0];
    frames.push_back(frameAt(line[i], ahead));
  }

  // Profiles run counter-clockwise seen from the end of the track, so faces point outwards.
  float bt = s.ballastTopWidth / 2, bb = s.ballastBottomWidth / 2;
  float ballastTop = -s.railHeight - s.sleeperHeight * 0.5f;
  std::array<Vec2, 4> ballast = {{{bb, -s.ballastDepth}, {bt, ballastTop}, {-bt, ballastTop}, {-bb, -s.ballastDepth}}};
  extrude<4>(frames, ballast, Vec2(0), packColour(s.ballastColour), out);

  float rw = s.railWidth / 2;
  std::array<Vec2, 4> rail = {{{rw, -s.railHeight}, {rw, 0}, {-rw, 0}, {-rw, -s.railHeight}}};
  for (float side : {-1.0f, 1.0f}) extrude<4>(frames, rail, Vec2(side * s.gauge / 2, 0), packColour(s.railColour), out);

  // Sleepers at even arc lengths from the first one.
  if (firstSleeper < 0) return;
  uint32_t sleeperColour = packColour(s.sleeperColour);
  glm::mat3 half(Vec3(s.sleeperLength / 2, 0, 0), Vec3(0, s.sleeperHeight / 2, 0), Vec3(0, 0, s.sleeperWidth / 2));
  float next = firstSleeper;
  float travelled = 0;
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    float length = glm::distance(line[i], line[i + 1]);
    while (next <= travelled + length) {
      float t = (next - travelled) / length;
      Frame f = frameAt(glm::mix(line[i], line[i + 1], t), line[i + 1] - line[i]);
      glm::mat3 basis(f.right, f.up, f.forward);
      out.addBox(f.position - f.up * (s.railHeight + s.sleeperHeight / 2), basis * half, sleeperColour);
      next += s.sleeperSpacing;
    }
    travelled += length;
  }
}

}  // namespace railhead
