// A kilometre of track drawn by the world renderer: only the pieces in view reach the GPU, and
// neighbouring pieces seen alike go there as one draw.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "render/TrackChunks.h"
#include "render/WorldRenderer.h"
#include "render/native/OffscreenContext.h"

namespace railhead {
namespace {

constexpr int kW = 960, kH = 540;

// The line runs from z = 0 to z = 1000 along the ground, a sample every metre.
std::vector<Vec3> straightLine() {
  std::vector<Vec3> samples;
  for (int i = 0; i <= 1000; ++i) samples.push_back(Vec3(0.0f, 0.0f, static_cast<float>(i)));
  return samples;
}

CameraView mapOver(float z, float halfHeight) {
  CameraView view;
  view.orthographic = true;
  view.position = Vec3(0.0f, 200.0f, z);
  view.forward = Vec3(0.0f, -1.0f, 0.0f);
  view.view = glm::lookAt(view.position, Vec3(0.0f, 0.0f, z), Vec3(0.0f, 0.0f, 1.0f));
  float halfWidth = halfHeight * kW / kH;
  view.projection = glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, 1.0f, 400.0f);
  view.farClip = 400.0f;
  return view;
}

CameraView cabAt(float z) {
  CameraView view;
  view.position = Vec3(0.0f, 3.0f, z);
  view.forward = Vec3(0.0f, 0.0f, 1.0f);
  view.view = glm::lookAt(view.position, view.position + view.forward, Vec3(0.0f, 1.0f, 0.0f));
  view.projection = glm::perspective(glm::radians(60.0f), static_cast<float>(kW) / kH, 0.3f, 1000.0f);
  view.farClip = 1000.0f;
  return view;
}

WorldStats draw(const TrackChunks& track, const CameraView& view, WorldRenderer& renderer) {
  renderer.begin(view);
  track.addTo(renderer, view.position, view.orthographic, RailStyle{}.sleeperSpacing);
  renderer.draw(Lighting{}, kW, kH);
  return renderer.stats();
}

TEST(TrackChunks, OnlyThePiecesInViewAreDrawnAndNeighboursSeenAlikeGoInOneDraw) {
  std::string error;
  auto context = OffscreenContext::create(kW, kH, error);
  ASSERT_TRUE(context) << error;
  WorldRenderer renderer;
  renderer.setShadowMapSize(0);
  TrackChunks track;
  MeshData scratch;
  std::vector<Vec3> line = straightLine();
  track.build(line, RailStyle{}, scratch);
  ASSERT_GT(track.size(), 15u);
  long whole = draw(track, mapOver(500.0f, 600.0f), renderer).triangles;

  struct Case {
    const char* view;
    CameraView camera;
    int drawCalls;  // the sky is one more in a view along the ground
    bool someCulled;
  };
  for (const Case& c : {Case{"map of the whole line", mapOver(500.0f, 600.0f), 1, false},
                        Case{"map of its middle", mapOver(500.0f, 60.0f), 1, true},
                        Case{"cab halfway, near pieces then plain far ones", cabAt(500.0f), 2 + 1, true}}) {
    SCOPED_TRACE(c.view);
    WorldStats stats = draw(track, c.camera, renderer);
    EXPECT_EQ(stats.drawCalls, c.drawCalls);
    EXPECT_EQ(stats.culled > 0, c.someCulled);
    if (c.someCulled) {
      EXPECT_LT(stats.triangles, whole / 2);
    }
  }
}

}  // namespace
}  // namespace railhead
