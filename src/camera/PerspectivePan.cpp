/*
 * Drags a perspective camera by casting the pointer's ray onto the ground and moving the camera
 * until the point grabbed at the press is under the pointer again. Zooming changes the field of
 * view within bounds that onCreate may widen for the stored level. The camera comes from a field,
 * and the component switches itself off when that is null.
 */
#include "camera/PerspectivePan.h"

#include <algorithm>

#include "camera/CameraGestures.h"
#include "platform/media/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/base/Log.h"
#include "platform/scenefile/Registry.h"
#include "platform/store/KeyValueStore.h"
#include "state/Keys.h"

namespace railhead {

void PerspectivePan::onCreate() {
  engine().time().targetFrameRate = 90;
  auto setFov = [this](float fov) {
    if (cam) cam->fieldOfView = fov;
  };
  switch (engine().store().getInt(keys::CurrentTMLevel)) {
    case 2:
    case 4:
      maxPanLimit = 150;
      break;
    case 3:
    case 8:
    case 9:
    case 12:
      maxPanLimit = 300;
      break;
    case 6:
      maxPanLimit = 300;
      setFov(100);
      break;
    case 7:
    case 13:
      maxPanLimit = 450;
      setFov(120);
      // Raised together with the field of view: update calls Zoom even when the wheel is still, so
      // a bound of 100 would pull 120 back at once.
      ZoomMaxBound = 120;
      break;
    default:
      break;
  }
}

Vec3 PerspectivePan::GetWorldPosition(float z) const {
  const Input* input = engine().system<Input>();
  if (!cam || !input) return Vec3(0.0f);
  Ray ray = cam->screenPointToRay(input->mousePosition());
  const Vec3 normal(0.0f, 1.0f, 0.0f);
  const Vec3 onPlane(0.0f, 0.0f, z);
  float along = glm::dot(ray.direction, normal);
  // Parallel to the ground: the ray's origin. Otherwise the signed distance as it comes, so a
  // plane behind the camera gives a point behind it.
  if (std::abs(along) < 1e-6f) return ray.origin;
  // From a height of 50 with a direction whose y is -0.5, this is -50 / -0.5 = 100, and 100 steps
  // along the ray end at height 0.
  float enter = glm::dot(onPlane - ray.origin, normal) / along;
  return ray.origin + ray.direction * enter;
}

// A positive product widens the view, which zooms out. The pinch passes previous minus current, so
// a gap going from 100 to 140 pixels at speed 0.1 narrows the view by 4 degrees.
void PerspectivePan::Zoom(float deltaMagnitudeDiff, float speed) {
  if (!cam) return;
  cam->fieldOfView = std::clamp(cam->fieldOfView + deltaMagnitudeDiff * speed, ZoomMinBound, ZoomMaxBound);
}

void PerspectivePan::update() {
  const Input* input = engine().system<Input>();
  if (!input) return;
  if (!cam) {
    logWarning("PerspectivePan on '" + gameObject().path() + "' has no camera set");
    // Switching off stops further updates, so the warning is not logged every frame.
    setEnabled(false);
    return;
  }
  if (input->getMouseButtonDown(0)) touchStart = GetWorldPosition(groundZ);
  if (input->getMouseButton(0)) {
    Transform& t = cam->transform();
    // Both points lie on the ground plane unless a ray is parallel to it, so the shift is
    // horizontal and the camera keeps its height.
    t.setPosition(t.position() + (touchStart - GetWorldPosition(groundZ)));
    Camera* main = Camera::main(scene());
    clampPan(main ? main->transform() : t, static_cast<float>(maxPanLimit));
  }
  if (input->touchSupported())
    if (auto gap = pinchGap(*input)) Zoom(gap->previous - gap->current, TouchZoomSpeed);
  Zoom(input->getAxis("Mouse ScrollWheel"), MouseZoomSpeed);
}

RAILHEAD_COMPONENT(PerspectivePan) {
  c.field("touchStart", &PerspectivePan::touchStart)
      .field("cam", &PerspectivePan::cam)
      .field("groundZ", &PerspectivePan::groundZ)
      .field("maxPanLimit", &PerspectivePan::maxPanLimit)
      .field("MouseZoomSpeed", &PerspectivePan::MouseZoomSpeed)
      .field("TouchZoomSpeed", &PerspectivePan::TouchZoomSpeed)
      .field("ZoomMinBound", &PerspectivePan::ZoomMinBound)
      .field("ZoomMaxBound", &PerspectivePan::ZoomMaxBound);
}

}  // namespace railhead
