/*
 * Moves and zooms the main orthographic camera after the frame's updates. A press stores the world
 * point under the pointer, and while it is held the camera shifts by the gap between that point
 * and the one now under the pointer, then is held to the pan limit and a fixed height. Pinch and
 * wheel both end in Zoom, and two flags carry a pinch over into later frames.
 */
#include "camera/CameraPan.h"

#include <algorithm>

#include "camera/CameraGestures.h"
#include "platform/input/Input.h"
#include "platform/media/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"
#include "platform/store/KeyValueStore.h"
#include "state/Keys.h"

namespace railhead {

namespace {
// The height the map camera keeps while it is dragged.
constexpr float kDragHeight = 110.0f;
}  // namespace

void CameraPan::onCreate() {
  engine().time().targetFrameRate = 90;
  // Levels without a case keep the zoom range and pan limit the fields already hold.
  switch (engine().store().getInt(keys::CurrentTMLevel)) {
    case 2:
    case 4:
      zoomOutMax = 130;
      maxPanLimit = 150;
      break;
    case 3:
    case 6:
    case 8:
    case 9:
    case 12:
      zoomOutMax = 200;
      maxPanLimit = 300;
      break;
    case 7:
      zoomOutMax = 290;
      maxPanLimit = 500;
      if (Camera* cam = Camera::main(scene())) cam->farClipPlane = 250;
      break;
    case 13:
      zoomOutMax = 200;
      maxPanLimit = 450;
      break;
    default:
      break;
  }
}

void CameraPan::Zoom(float increment) {
  // A larger orthographic size shows more ground, so subtracting zooms in. zoomOutMin must not
  // exceed zoomOutMax, as std::clamp requires.
  if (Camera* cam = Camera::main(scene()))
    cam->orthographicSize = std::clamp(cam->orthographicSize - increment, zoomOutMin, zoomOutMax);
}

void CameraPan::lateUpdate() {
  const Input* input = engine().system<Input>();
  Camera* cam = Camera::main(scene());
  if (!input || !cam) return;
  auto worldAt = [cam](Vec2 p) { return cam->screenToWorldPoint(Vec3(p, 0.0f)); };

  if (input->getMouseButtonDown(0)) startTouch = worldAt(input->mousePosition());

  const int fingers = input->touchCount();
  if (auto gap = pinchGap(*input)) {
    // A gap growing from 100 to 120 pixels gives an increment of 5, so a size of 60 becomes 55.
    Zoom((gap->current - gap->previous) * 0.25f);  // spreading the fingers zooms in
    doubleTouchInLastFrame = true;
    ignoreSingleTouch = true;
  } else if (input->getMouseButton(0) || fingers == 1) {
    // After a pinch the remaining finger must not jump the map: wait for every finger to lift.
    if (doubleTouchInLastFrame) {
      doubleTouchInLastFrame = false;
      return;
    }
    if (ignoreSingleTouch) return;
    Transform& t = cam->transform();
    // startTouch stays as it was at the press. With x = 10 grabbed and x = 14 now under the
    // pointer, the camera moves by -4, which brings 10 back under it.
    t.setPosition(t.position() + (startTouch - worldAt(input->mousePosition())));
    clampPan(t, static_cast<float>(maxPanLimit));
    Vec3 p = t.position();
    // clampPan leaves the height alone, so a vertical part of the drag is dropped here.
    p.y = kDragHeight;
    t.setPosition(p);
  }
  if (fingers == 0) ignoreSingleTouch = false;
  Zoom(input->getAxis("Mouse ScrollWheel") * 10.0f);
}

RAILHEAD_COMPONENT(CameraPan) {
  c.field("startTouch", &CameraPan::startTouch)
      .field("zoomOutMin", &CameraPan::zoomOutMin)
      .field("zoomOutMax", &CameraPan::zoomOutMax)
      .field("maxPanLimit", &CameraPan::maxPanLimit)
      .field("doubleTouchInLastFrame", &CameraPan::doubleTouchInLastFrame)
      .field("ignoreSingleTouch", &CameraPan::ignoreSingleTouch)
      .op("Zoom", &CameraPan::Zoom);
}

}  // namespace railhead
