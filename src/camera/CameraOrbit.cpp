#include "camera/CameraOrbit.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

float CameraOrbit::ClampAngle(float angle, float min, float max) {
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return std::clamp(angle, min, max);
}

void CameraOrbit::onCreate() {
  Vec3 euler = transform().eulerAngles();
  rotationYAxis = euler.y;
  // Euler angles come as 0..360: a camera tilted up by 10 degrees has a pitch of -10, not 350,
  // which the pitch limits would throw to the top of their range.
  rotationXAxis = euler.x > 180.0f ? euler.x - 360.0f : euler.x;
  if (auto* body = get<Rigidbody>()) body->freezeRotation = true;
}

void CameraOrbit::lateUpdate() {
  if (!target) return;
  const Input* input = engine().system<Input>();
  if (input && input->getMouseButton(0)) {
    // Horizontal spin grows with the distance, vertical spin does not.
    velocityX += xSpeed * input->getAxis("Mouse X") * distance * 0.02f;
    velocityY += ySpeed * input->getAxis("Mouse Y") * 0.02f;
  }
  rotationYAxis += velocityX;
  rotationXAxis = ClampAngle(rotationXAxis - velocityY, yMinLimit, yMaxLimit);
  Quat orientation = quatFromEuler(Vec3(rotationXAxis, rotationYAxis, 0.0f));

  float wheel = input ? input->getAxis("Mouse ScrollWheel") : 0.0f;
  distance = std::clamp(distance - 5.0f * wheel, distanceMin, distanceMax);

  // Something between the target and where the camera stood last frame pulls it in; the
  // shorter distance stays until the wheel changes it.
  if (const PhysicsWorld* world = engine().system<PhysicsWorld>()) {
    RaycastHit hit;
    if (world->linecast(target->position(), transform().position(), hit)) distance -= hit.distance;
  }

  transform().setRotation(orientation);
  transform().setPosition(target->position() + orientation * Vec3(0.0f, 0.0f, -distance));

  float t = std::min(1.0f, engine().time().deltaTime * smoothTime);
  velocityX *= 1.0f - t;
  velocityY *= 1.0f - t;
}

RAILHEAD_COMPONENT(CameraOrbit) {
  c.field("target", &CameraOrbit::target)
      .field("distance", &CameraOrbit::distance)
      .field("xSpeed", &CameraOrbit::xSpeed)
      .field("ySpeed", &CameraOrbit::ySpeed)
      .field("yMinLimit", &CameraOrbit::yMinLimit)
      .field("yMaxLimit", &CameraOrbit::yMaxLimit)
      .field("distanceMin", &CameraOrbit::distanceMin)
      .field("distanceMax", &CameraOrbit::distanceMax)
      .field("smoothTime", &CameraOrbit::smoothTime)
      .field("rotationYAxis", &CameraOrbit::rotationYAxis)
      .field("rotationXAxis", &CameraOrbit::rotationXAxis)
      .field("velocityX", &CameraOrbit::velocityX)
      .field("velocityY", &CameraOrbit::velocityY);
}

}  // namespace railhead
