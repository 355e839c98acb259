#include "render/ShadowFit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "render/WorldRenderer.h"

namespace railhead {

namespace {

// Casters up to this far beyond the covered part, towards the sun (a hill, a tall house), still
// shade it.
constexpr float casterReach = 150.0f;
// The covered sphere's radius grows in these steps, so that a camera gliding along keeps one
// texel size from frame to frame.
constexpr float radiusStep = 4.0f;
// Rays that reach the ground end a little below it (hills rise from it, cuttings dip).
constexpr float belowGround = 8.0f;

}  // namespace

ShadowFit fitShadow(const CameraView& camera, Vec3 towardsSun, float reach, int mapSize) {
  Mat4 inverse = glm::inverse(camera.projection * camera.view);
  auto unproject = [&](float x, float y, float z) {
    Vec4 p = inverse * Vec4(x, y, z, 1.0f);
    return Vec3(p) / p.w;
  };
  std::array<Vec3, 8> corners;
  size_t k = 0;
  for (float y : {-1.0f, 1.0f})
    for (float x : {-1.0f, 1.0f}) {
      Vec3 near = unproject(x, y, -1.0f), far = unproject(x, y, 1.0f);
      float nearDepth = glm::dot(near - camera.position, camera.forward);
      float farDepth = glm::dot(far - camera.position, camera.forward);
      float end = reach;
      // A ray that meets the ground needs no shadow beyond it.
      Vec3 along = far - near;
      if (along.y < 0.0f && near.y > -belowGround) {
        float t = (near.y + belowGround) / -along.y;
        end = std::min(end, nearDepth + t * (farDepth - nearDepth));
      }
      float t = farDepth > nearDepth ? std::clamp((end - nearDepth) / (farDepth - nearDepth), 0.0f, 1.0f) : 1.0f;
      corners[k++] = near;
      corners[k++] = glm::mix(near, far, t);
    }
  Vec3 centre(0.0f);
  for (const Vec3& c : corners) centre += c / 8.0f;
  float radius = 0.0f;
  for (const Vec3& c : corners) radius = std::max(radius, glm::length(c - centre));
  radius = std::max(radiusStep, std::ceil(radius / radiusStep) * radiusStep);

  // The sun's own axes; the centre moves across them in whole texels.
  Vec3 up = std::abs(towardsSun.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  Mat4 turn = glm::lookAt(Vec3(0.0f), -towardsSun, up);
  Vec3 inSun(turn * Vec4(centre, 1.0f));
  float texel = 2.0f * radius / static_cast<float>(std::max(mapSize, 1));
  inSun.x = std::floor(inSun.x / texel) * texel;
  inSun.y = std::floor(inSun.y / texel) * texel;
  // Looking down -z of the sun's axes: depth runs from the sun's side of the sphere and beyond.
  Mat4 box = glm::ortho(inSun.x - radius, inSun.x + radius, inSun.y - radius, inSun.y + radius,
                        -inSun.z - radius - casterReach, -inSun.z + radius);
  return {box * turn, centre, radius};
}

}  // namespace railhead
