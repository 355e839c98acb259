#pragma once
#include "platform/scene/Component.h"

namespace railhead {

// The orthographic map camera of the TM levels, looking down: one finger drags the map, two
// pinch to zoom, the wheel zooms; the reachable area and zoom range follow the stored level.
class CameraPan final : public Component {
 public:
  Vec3 startTouch{0.0f};
  float zoomOutMin = 1.0f;
  float zoomOutMax = 8.0f;
  int maxPanLimit = 80;
  bool doubleTouchInLastFrame = false;
  bool ignoreSingleTouch = false;

  // A positive increment zooms in.
  void Zoom(float increment);

  void onCreate() override;
  void lateUpdate() override;
};

}  // namespace railhead
