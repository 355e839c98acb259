#pragma once
#include "platform/scene/Component.h"
#include "platform/base/Math.h"
#include "platform/ui/PointerHandler.h"

namespace railhead {

class RectTransform;

// Which directions of the finger's offset the slider keeps.
enum class SliderAxis { Both, Horizontal, Vertical };

// An on-screen joystick with a fixed base, used as a throttle lever: its object's rectangle is
// the base, and `handle` (a child element) the knob. While a finger presses or drags on it, the
// value is the finger's offset from the base's centre divided by `radius`, limited to a length
// of 1; an offset within `deadZone` (a fraction of the radius) gives 0. The handle is drawn at
// the value times the radius. Lifting the finger changes nothing: value and handle stay.
class ThrottleSlider final : public Component, public PointerHandler {
 public:
  // Canvas units (pixels at the reference resolution).
  float radius = 100.0f;
  float deadZone = 0.0f;
  SliderAxis axis = SliderAxis::Both;
  Vec2 value{0.0f};
  RectTransform* handle = nullptr;

  float vertical() const { return value.y; }
  float horizontal() const { return value.x; }

  // Sets the vertical value (clamped to -1..1); the handle stays where it is.
  void setValue(float vertical);
  // Sets the vertical value and snaps the handle back to the centre.
  void setValueAndSnap(float vertical);
  // Sets the vertical value and draws the handle there, as a finger would have left it.
  void setValueAndHandle(float vertical);

  // The value for a finger `offset` pixels from the base's centre when the radius is
  // `radiusPixels` on screen.
  static Vec2 valueForOffset(Vec2 offset, float radiusPixels, float deadZone, SliderAxis axis);
  // Where on the screen a finger gives this vertical value (the base's centre for 0).
  Vec2 screenPointFor(float vertical) const;

  void onPointerDrag(Vec2 screenPosition) override;

 private:
  void placeHandle(Vec2 at);
};

}  // namespace railhead
