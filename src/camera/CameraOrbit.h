#pragma once
#include "platform/scene/Component.h"

namespace railhead {

// Turns its camera around a target with inertia: a drag sets it spinning and the spin dies
// away; the wheel changes the distance; a collider between target and camera pulls it in.
class CameraOrbit final : public Component {
 public:
  Transform* target = nullptr;
  float distance = 5.0f;
  float xSpeed = 120.0f;
  float ySpeed = 120.0f;
  float yMinLimit = -20.0f;
  float yMaxLimit = 80.0f;
  float distanceMin = 0.5f;
  float distanceMax = 15.0f;
  float smoothTime = 2.0f;
  float rotationYAxis = 0.0f;
  float rotationXAxis = 0.0f;
  float velocityX = 0.0f;  // degrees per frame
  float velocityY = 0.0f;

  static float ClampAngle(float angle, float min, float max);

  void onCreate() override;
  void lateUpdate() override;
};

}  // namespace railhead
