#pragma once
#include <optional>
#include <span>

#include "platform/scene/Component.h"
#include "platform/base/Math.h"
#include "platform/physics/Ray.h"

namespace railhead {

// A view into the scene. It looks along its object's forward (+z) with its up (+y), and its
// viewport is the whole screen. Screen points are in pixels with the origin at the bottom left;
// a screen point's z is the distance in front of the camera, along its forward.
class Camera final : public Component {
 public:
  bool orthographic = false;
  // Half the visible height in world units, when orthographic.
  float orthographicSize = 5.0f;
  // Vertical field of view in degrees, when perspective.
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  // Cameras draw in rising depth order; the deepest one draws last, on top.
  float depth = 0.0f;
  Vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

  // The screen in pixels: this camera's own size when one was set, else the screen the user
  // interface lays out on (the host's window as Input reports it).
  Vec2 screenSize() const;
  // Pins this camera to a screen size (tools and tests that run without an input system).
  void setScreenSize(Vec2 pixels) { screenSize_ = pixels; }
  float aspect() const;

  // Clip-space projection (OpenGL conventions: right-handed view space looking down -z).
  Mat4 projection() const;
  // World to view space; the camera's scale is ignored.
  Mat4 view() const;

  // The world point under screen (x, y) at distance z in front of the camera.
  Vec3 screenToWorldPoint(Vec3 screen) const;
  // The view ray through a screen point: from the near plane, away from the camera, with a
  // unit direction.
  Ray screenPointToRay(Vec2 screen) const;
  // Screen pixels of a world point; z is its distance in front of the camera (negative behind).
  Vec3 worldToScreenPoint(Vec3 world) const;

  // The camera the game means by "the main camera": the first active, enabled camera tagged
  // "MainCamera"; without one, the active, enabled camera of the highest depth; null when none.
  static Camera* main(Scene& scene);
  // The same choice among a list of the scene's cameras, active or not (the renderer keeps one).
  static Camera* main(std::span<Camera* const> cameras);

 private:
  // Half extents of the view at distance 1 (perspective) or of the whole view (orthographic).
  Vec2 halfExtent() const;
  std::optional<Vec2> screenSize_;
};

}  // namespace railhead
