#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "render/FrameHarness.h"
#include "render/ShadowFit.h"
#include "render/WorldRenderer.h"
#include "state/Keys.h"

namespace railhead {
namespace {

using testing::FrameHarness;
using testing::Rgb;

int brightness(Rgb c) { return c.r + c.g + c.b; }

// Seen from 20 m straight above (fov 60, 540 px high): about 23.4 px a metre, +x to the right,
// +z up the picture.
Rgb groundAt(const FrameHarness& frame, float x, float z) {
  constexpr float pixelsPerMetre = 270.0f / (20.0f * 0.57735f);
  return frame.at(480 + static_cast<int>(x * pixelsPerMetre), 270 - static_cast<int>(z * pixelsPerMetre));
}

TEST(SunShadow, ABoxShadesTheGroundAwayFromTheSunAtHighGraphics) {
  // The tests draw on Mesa's software rasteriser, where Auto chooses no shadows, as Low does.
  struct Case {
    int graphics;
    bool shaded;
  };
  for (Case c : {Case{0, false}, Case{1, true}, Case{2, false}}) {
    SCOPED_TRACE(c.graphics);
    FrameHarness frame(960, 540);
    ASSERT_TRUE(frame.ready());
    frame.store.setInt(keys::Graphics, c.graphics);
    frame.loadFile(RAILHEAD_SOURCE_DIR "/tests/render/sunlit.json");
    frame.render("sunlit-" + std::to_string(c.graphics));
    // The 2 m box's top throws its shadow about 1.1 m to -x and 0.9 m to +z.
    int shadow = brightness(groundAt(frame, -1.5f, 1.2f));
    int lit = brightness(groundAt(frame, 1.5f, -1.5f));
    int far = brightness(groundAt(frame, -6.0f, 5.0f));
    EXPECT_EQ(far, lit);
    if (c.shaded) {
      EXPECT_LT(shadow, lit * 3 / 4);
    } else {
      EXPECT_EQ(shadow, lit);
    }
  }
}

CameraView lookingAlongTheGround(Vec3 eye) {
  CameraView v;
  v.position = eye;
  v.forward = glm::normalize(Vec3(0.0f, -0.2f, 1.0f));
  v.view = glm::lookAt(eye, eye + v.forward, Vec3(0, 1, 0));
  v.projection = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 900.0f);
  v.farClip = 900.0f;
  return v;
}

TEST(SunShadow, TheMapHoldsTheNearViewAndStepsInWholeTexels) {
  Vec3 sun = glm::normalize(Vec3(0.45f, 0.8f, -0.35f));
  CameraView view = lookingAlongTheGround(Vec3(0, 9, 0));
  ShadowFit fit = fitShadow(view, sun, 140.0f, 1024);
  // The train ahead, the ground under the eye and a point 100 m down the line all fall in the map.
  for (Vec3 p : {Vec3(0, 2, 20), Vec3(0, 0, 8), Vec3(10, 0, 100), Vec3(0, 30, 60)}) {
    Vec4 clip = fit.viewProjection * Vec4(p, 1.0f);
    EXPECT_LT(std::abs(clip.x), 1.0f);
    EXPECT_LT(std::abs(clip.y), 1.0f);
    EXPECT_LT(std::abs(clip.z), 1.0f);
  }
  // Moved a little, the camera moves the map by whole texels: a fixed point keeps its place
  // within its texel, so edges do not crawl.
  auto texelPhase = [&](const ShadowFit& f) {
    Vec4 clip = f.viewProjection * Vec4(3.0f, 0.0f, 30.0f, 1.0f);
    float texels = (clip.x * 0.5f + 0.5f) * 1024.0f;
    return texels - std::floor(texels);
  };
  ShadowFit moved = fitShadow(lookingAlongTheGround(Vec3(0.013f, 9, 0.31f)), sun, 140.0f, 1024);
  EXPECT_EQ(moved.radius, fit.radius);
  EXPECT_NEAR(texelPhase(moved), texelPhase(fit), 1e-2);
}

}  // namespace
}  // namespace railhead
