#pragma once
#include "platform/base/Math.h"

namespace railhead {

struct CameraView;

// Where the sun's shadow map looks: an orthographic view along the sunlight that holds the part
// of the camera's view within `reach` of the eye (a map view: the ground it shows), so its texels
// are spent near the camera where shadows are seen up close. The box is the sphere around that
// part of the view and its centre moves in whole texels, so shadow edges stand still as the
// camera turns and travels instead of crawling.
struct ShadowFit {
  Mat4 viewProjection{1.0f};  // world to the map's clip space
  Vec3 centre{0.0f};          // of the covered part of the view
  float radius = 0.0f;        // of the covered part of the view
};

// `towardsSun` is a unit vector; `mapSize` the map's side in texels.
ShadowFit fitShadow(const CameraView& camera, Vec3 towardsSun, float reach, int mapSize);

}  // namespace railhead
