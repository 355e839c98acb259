#pragma once
#include <memory>
#include <span>
#include <vector>

#include "render/GpuMesh.h"
#include "render/RailGeometry.h"

namespace railhead {

class WorldRenderer;

// A drawn track cut along its length into pieces of about kChunkMetres, each with its own
// bounds, so that the camera's frustum drops every piece out of view (a level's line runs for
// kilometres; a view holds a few hundred metres of it). Each piece has a plainer twin, ballast
// and rails on longer steps and no sleepers, drawn once the piece is seen so far away and so
// flat that its sleepers would be about a pixel apart: soon from a driver's cab a few metres
// above the rails, hardly ever from a map camera high above them.
//
// The pieces of one track share two meshes, the near ones and the far ones, each piece a range
// of indices following the one before: neighbouring pieces in view, seen alike, go to the GPU
// as one draw.
class TrackChunks {
 public:
  static constexpr int kChunkSamples = 48;   // centre-line samples per piece (about a metre apart)
  static constexpr int kFarStep = 4;         // the far twin keeps every fourth sample
  // The angle (radians) between two sleepers seen from the camera below which the far twin is
  // drawn: about a pixel of a phone's screen held sideways.
  static constexpr float kFarAngle = 0.001f;

  // Cuts the track along `samples` (the centre line, evenly spaced, in the order of travel).
  void build(std::span<const Vec3> samples, const RailStyle& style, MeshData& scratch);
  // Every piece in view into this frame's draws, near or far as the camera sees it.
  void addTo(WorldRenderer& out, Vec3 camera, bool orthographic, float sleeperSpacing) const;
  size_t size() const { return chunks_.size(); }

 private:
  struct Chunk {
    IndexRange near, far;
    Vec3 centre{0.0f};  // in the world
    float radius = 0;
  };
  std::unique_ptr<GpuMesh> near_, far_;
  Mat4 model_{1.0f};  // moves the meshes' own centre, the track's, to where the track lies
  std::vector<Chunk> chunks_;
};

}  // namespace railhead
