#pragma once
// Gestures the map cameras share: keeping the camera over the level and reading a pinch.
#include <optional>

#include "platform/input/Input.h"
#include "platform/scene/Transform.h"

namespace railhead {

// Keeps a map camera over the level: x, then z, each within ±limit, in this order; the height
// is left alone.
inline void clampPan(Transform& camera, float limit) {
  Vec3 p = camera.position();
  if (p.x < -limit) p.x = -limit;
  if (p.x > limit) p.x = limit;
  if (p.z > limit) p.z = limit;
  if (p.z < -limit) p.z = -limit;
  camera.setPosition(p);
}

// The finger gap of a two-finger pinch, last frame and now, in pixels.
struct PinchGap {
  float previous;
  float current;
};

// Present only while exactly two fingers are down.
inline std::optional<PinchGap> pinchGap(const Input& input) {
  const auto& t = input.touches();
  if (t.size() != 2) return std::nullopt;
  return PinchGap{glm::distance(t[0].position - t[0].deltaPosition, t[1].position - t[1].deltaPosition),
                  glm::distance(t[0].position, t[1].position)};
}

}  // namespace railhead
