#pragma once
#include "platform/scene/Component.h"

namespace railhead {

class Camera;

// A map camera for either projection: one finger or the mouse drags, two fingers pinch, the
// wheel zooms; an orthographic camera zooms by its size, a perspective one by its field of view.
class PinchAndZoom final : public Component {
 public:
  float MouseZoomSpeed = 15.0f;
  float TouchZoomSpeed = 0.1f;
  float ZoomMinBound = 0.1f;
  float ZoomMaxBound = 179.9f;
  Camera* cam = nullptr;
  Vec3 startTouch{0.0f};
  int maxPanLimit = 80;
  float zoomOutMin = 1.0f;
  float zoomOutMax = 8.0f;

  // Perspective zoom: the field of view moves by delta × speed within the bounds.
  void Zoom(float deltaMagnitudeDiff, float speed);
  // Orthographic zoom of the main camera: a positive increment zooms in.
  void Zoom(float increment);

  void onCreate() override;
  void update() override;

 private:
  void drag(Camera& main, Vec2 pointer);
};

}  // namespace railhead
