/*
 * Drags the scene's main camera and zooms by the method that suits the projection of the camera on
 * its own object. That camera, cam, decides between the two Zoom overloads: the one with a speed
 * changes cam's field of view, the other changes the main camera's orthographic size. Nothing
 * happens in update unless both cameras and the input exist.
 */
#include "camera/PinchAndZoom.h"

#include <algorithm>

#include "camera/CameraGestures.h"
#include "platform/media/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"
#include "platform/store/KeyValueStore.h"
#include "state/Keys.h"

namespace railhead {

void PinchAndZoom::onCreate() {
  // Replaces whatever the cam field held with the camera on this object.
  cam = get<Camera>();
  switch (engine().store().getInt(keys::CurrentTMLevel)) {
    case 2:
    case 4:
    case 6:
      maxPanLimit = 150;
      break;
    case 3:
      maxPanLimit = 300;
      break;
    default:
      break;
  }
}

void PinchAndZoom::Zoom(float deltaMagnitudeDiff, float speed) {
  if (!cam) return;
  cam->fieldOfView = std::clamp(cam->fieldOfView + deltaMagnitudeDiff * speed, ZoomMinBound, ZoomMaxBound);
}

void PinchAndZoom::Zoom(float increment) {
  if (Camera* main = Camera::main(scene()))
    main->orthographicSize = std::clamp(main->orthographicSize - increment, zoomOutMin, zoomOutMax);
}

void PinchAndZoom::drag(Camera& main, Vec2 pointer) {
  Transform& t = main.transform();
  // The shift is measured from the point stored at the press, so it is taken afresh on each call
  // and does not add up. Once clampPan stops the camera at the limit, the grabbed point slips from
  // under the pointer.
  t.setPosition(t.position() + (startTouch - main.screenToWorldPoint(Vec3(pointer, 0.0f))));
  clampPan(t, static_cast<float>(maxPanLimit));
}

void PinchAndZoom::update() {
  const Input* input = engine().system<Input>();
  Camera* main = Camera::main(scene());
  if (!input || !main || !cam) return;
  const Vec2 pointer = input->mousePosition();
  const bool held = input->getMouseButton(0);

  // Must come before the drag below: on the frame of the press the shift is then zero, where an
  // older point would make the map jump.
  if (input->getMouseButtonDown(0)) startTouch = main->screenToWorldPoint(Vec3(pointer, 0.0f));
  if (held) drag(*main, pointer);

  // The second drag of a frame puts an orthographic camera where the first one did: the
  // grabbed point is already under the pointer.
  if (!input->touchSupported()) {
    if (held) drag(*main, pointer);
    float wheel = input->getAxis("Mouse ScrollWheel");
    // The number of arguments picks the overload. At speed 15 a wheel value of 0.1 takes 1.5 off
    // the orthographic size, or adds 1.5 degrees to the field of view.
    if (cam->orthographic)
      Zoom(wheel * MouseZoomSpeed);
    else
      Zoom(wheel, MouseZoomSpeed);
  } else if (auto gap = pinchGap(*input)) {
    // Negative while the fingers spread: a gap from 100 to 140 gives -40, which at speed 0.1 takes
    // 4 off the size or 4 degrees off the view, zooming in either way.
    float d = gap->previous - gap->current;
    if (cam->orthographic)
      Zoom(-d * TouchZoomSpeed);
    else
      Zoom(d, TouchZoomSpeed);
  } else if (input->touchCount() == 1) {
    drag(*main, pointer);
  }

  if (cam->fieldOfView < ZoomMinBound)
    cam->fieldOfView = 0.1f;
  else if (cam->fieldOfView > ZoomMaxBound)
    cam->fieldOfView = 179.9f;
}

RAILHEAD_COMPONENT(PinchAndZoom) {
  c.field("MouseZoomSpeed", &PinchAndZoom::MouseZoomSpeed)
      .field("TouchZoomSpeed", &PinchAndZoom::TouchZoomSpeed)
      .field("ZoomMinBound", &PinchAndZoom::ZoomMinBound)
      .field("ZoomMaxBound", &PinchAndZoom::ZoomMaxBound)
      .field("cam", &PinchAndZoom::cam)
      .field("startTouch", &PinchAndZoom::startTouch)
      .field("maxPanLimit", &PinchAndZoom::maxPanLimit)
      .field("zoomOutMin", &PinchAndZoom::zoomOutMin)
      .field("zoomOutMax", &PinchAndZoom::zoomOutMax);
}

}  // namespace railhead
