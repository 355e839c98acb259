#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "render/GpuMesh.h"
#include "render/RailGeometry.h"
#include "render/TrackChunks.h"
#include "render/SceneIndex.h"
#include "render/WorldRenderer.h"

namespace railhead {

class Component;

// Turns an indexed scene into this frame's world draws: every shown MeshRenderer, every live
// particle, and a track (rails, sleepers, ballast) along every rail path. World matrices are
// computed once per object per frame, parents first; track meshes are built once per path, in
// pieces that are culled and simplified with distance (TrackChunks).
class SceneWorld {
 public:
  // Drops the track meshes (their scene is going away).
  void forget() { tracks_.clear(); }
  // The camera the frame is seen through (the scene's main camera), or null (nothing drawn).
  const Camera* collect(const SceneIndex& index, WorldRenderer& out);

 private:
  struct Track {
    TrackChunks chunks;
    bool built = false;
    float length = -1;
    Vec3 start{0};
  };

  void updateMatrices(const SceneIndex& index);
  template <class PointAt>
  void addTrack(const Component& path, float length, PointAt pointAt, const CameraView& view, WorldRenderer& out);

  std::vector<Mat4> world_;
  std::vector<char> live_;
  std::unordered_map<const Component*, Track> tracks_;
  std::vector<Vec3> samples_;
  MeshData scratch_;
  RailStyle railStyle_;
};

}  // namespace railhead
