#include "render/TrackChunks.h"

#include <algorithm>
#include <cmath>

#include "render/WorldRenderer.h"

namespace railhead {

namespace {

// The piece's mesh, built around the piece's own centre, moved to the track's and added at
// the end of the track's mesh; the indices it took.
IndexRange append(const MeshData& piece, Vec3 offset, MeshData& track) {
  IndexRange range{static_cast<GLsizei>(track.indices.size()), static_cast<GLsizei>(piece.indices.size())};
  auto base = static_cast<uint32_t>(track.vertices.size());
  for (const MeshVertex& v : piece.vertices) track.vertices.push_back({v.position + offset, v.colour});
  for (uint32_t i : piece.indices) track.indices.push_back(base + i);
  return range;
}

}  // namespace

void TrackChunks::build(std::span<const Vec3> samples, const RailStyle& style, MeshData& scratch) {
  chunks_.clear();
  near_.reset();
  far_.reset();
  if (samples.empty()) return;
  Vec3 lo = samples[0], hi = samples[0];
  for (Vec3 p : samples) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  Vec3 trackCentre = (lo + hi) * 0.5f;
  MeshData nearMesh, farMesh;
  std::vector<Vec3> local, sparse;
  float travelled = 0;  // arc length to the piece's first sample
  for (size_t first = 0; first + 1 < samples.size(); first += kChunkSamples) {
    // Neighbouring pieces share their end sample, so the rails run on without a gap.
    size_t last = std::min(first + kChunkSamples, samples.size() - 1);
    std::span<const Vec3> part = samples.subspan(first, last - first + 1);
    Vec3 partLo = part[0], partHi = part[0];
    for (Vec3 p : part) {
      partLo = glm::min(partLo, p);
      partHi = glm::max(partHi, p);
    }
    Vec3 centre = (partLo + partHi) * 0.5f;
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
    travelled += length;
    scratch.clear();
    buildRailRibbon(local, style, scratch, firstSleeper);
    if (scratch.indices.empty()) continue;
    Chunk chunk;
    chunk.centre = centre;
    chunk.radius = scratch.boundingRadius();
    chunk.near = append(scratch, centre - trackCentre, nearMesh);
    scratch.clear();
    buildRailRibbon(sparse, style, scratch, -1.0f);
    chunk.far = append(scratch, centre - trackCentre, farMesh);
    chunks_.push_back(chunk);
  }
  if (chunks_.empty()) return;
  near_ = std::make_unique<GpuMesh>(nearMesh);
  far_ = std::make_unique<GpuMesh>(farMesh);
  model_ = Mat4(1.0f);
  model_[3] = Vec4(trackCentre, 1.0f);
}

void TrackChunks::addTo(WorldRenderer& out, Vec3 camera, bool orthographic, float sleeperSpacing) const {
  // The run of pieces being gathered into one draw: all in view, all near or all far.
  const GpuMesh* runMesh = nullptr;
  IndexRange run;
  auto flush = [&] {
    if (runMesh) out.addMeshPart(*runMesh, run, model_, Vec4(1.0f));
    runMesh = nullptr;
  };
  for (const Chunk& c : chunks_) {
    if (!out.inView(c.centre, c.radius)) {
      flush();
      continue;
    }
    // Seen from `distance` away and `height` above, the gap between two sleepers on the ground
    // shrinks to spacing x (height / distance) / distance. A map seen straight down shows every
    // sleeper at the same size: no far twin there.
    float distance = std::max(glm::distance(camera, c.centre) - c.radius, 1.0f);
    float height = std::max(std::abs(camera.y - c.centre.y), 0.5f);
    bool far = !orthographic && sleeperSpacing * height < kFarAngle * distance * distance;
    const GpuMesh* mesh = far ? far_.get() : near_.get();
    const IndexRange& part = far ? c.far : c.near;
    if (mesh == runMesh && run.first + run.count == part.first) {
      run.count += part.count;
      continue;
    }
    flush();
    runMesh = mesh;
    run = part;
  }
  flush();
}

}  // namespace railhead
