#pragma once
#include "platform/scene/Component.h"

namespace railhead {

class Camera;

// The perspective map camera of the TM levels: the ground point under the finger stays under
// it while it drags; a pinch or the wheel zooms by the field of view; the reachable area and
// zoom range follow the stored level.
class PerspectivePan final : public Component {
 public:
  Vec3 touchStart{0.0f};
  Camera* cam = nullptr;
  // Kept for the scenes that set it: the ground is the horizontal plane at height 0 whatever
  // its value (the plane is taken through (0, 0, groundZ) with an upward normal).
  float groundZ = 0.0f;
  int maxPanLimit = 80;
  float MouseZoomSpeed = 15.0f;
  float TouchZoomSpeed = 0.1f;
  float ZoomMinBound = 20.0f;
  float ZoomMaxBound = 100.0f;

  Vec3 GetWorldPosition(float z) const;
  void Zoom(float deltaMagnitudeDiff, float speed);

  void onCreate() override;
  void update() override;
};

}  // namespace railhead
