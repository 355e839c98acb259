#pragma once
#include "platform/scene/Component.h"

namespace railhead {

// Keeps its camera's view at least `minHorizontalFieldOfView` degrees wide: on a screen held
// upright the vertical field of view grows past `fieldOfView` until the width fits, so a scene
// composed for a phone on its side still shows its middle whole. Set every frame, as the screen
// may turn.
class WideEnoughView final : public Component {
 public:
  float fieldOfView = 50.0f;               // vertical, degrees, on a wide screen
  float minHorizontalFieldOfView = 60.0f;  // degrees

  void lateUpdate() override;
};

}  // namespace railhead
