#include "render/TrackChunks.h"

#include <algorithm>
#include <cmath>

#include "render/WorldRenderer.h"

namespace railhead {

void TrackChunks::build(std::span<const Vec3> samples, const RailStyle& style, MeshData& scratch) {
  chunks_.clear();
  std::vector<Vec3> local, sparse;
  float travelled = 0;  // arc length to the piece's first sample
  for (size_t first = 0; first + 1 < samples.size(); first += kChunkSamples) {
    // Neighbouring pieces share their end sample, so the rails run on without a gap.
    size_t last = std::min(first + kChunkSamples, samples.size() - 1);
    std::span<const Vec3> part = samples.subspan(first, last - first + 1);
    Vec3 lo = part[0], hi = part[0];
    for (Vec3 p : part) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    Vec3 centre = (lo + hi) * 0.5f;
    local.clear();
    sparse.clear();
    for (size_t i = 0; i < part.size(); ++i) {
      local.push_back(part[i] - centre);
      if (i % kFarStep == 0 || i + 1 == part.size()) sparse.push_back(part[i] - centre);
    }
    float length = 0;
    for (size_t i = 0; i + 1 < part.size(); ++i) length += glm::distance(part[i], part[i + 1]);
    // The sleepers keep the spacing of one unbroken track across the pieces' joins.
    float spacing = style.sleeperSpacing;
    float firstSleeper = std::ceil((travelled - spacing / 2) / spacing) * spacing + spacing / 2 - travelled;
    Chunk chunk;
    scratch.clear();
    buildRailRibbon(local, style, scratch, firstSleeper);
    if (scratch.indices.empty()) {
      travelled += length;
      continue;
    }
    chunk.near = std::make_unique<GpuMesh>(scratch);
    chunk.radius = chunk.near->boundingRadius();
    scratch.clear();
    buildRailRibbon(sparse, style, scratch, -1.0f);
    chunk.far = std::make_unique<GpuMesh>(scratch);
    chunk.model[3] = Vec4(centre, 1.0f);
    chunks_.push_back(std::move(chunk));
    travelled += length;
  }
}

void TrackChunks::addTo(WorldRenderer& out, Vec3 camera, bool orthographic, float sleeperSpacing) const {
  for (const Chunk& c : chunks_) {
    // Seen from `distance` away and `height` above, the gap between two sleepers on the ground
    // shrinks to spacing x (height / distance) / distance. A map seen straight down shows every
    // sleeper at the same size: no far twin there.
    Vec3 centre(c.model[3]);
    float distance = std::max(glm::distance(camera, centre) - c.radius, 1.0f);
    float height = std::max(std::abs(camera.y - centre.y), 0.5f);
    bool far = !orthographic && sleeperSpacing * height < kFarAngle * distance * distance;
    out.addMesh(far ? *c.far : *c.near, c.model, Vec4(1.0f));
  }
}

}  // namespace railhead
