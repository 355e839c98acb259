/*
 * Turns a finger's screen position into a throttle value and places the handle to match. Drags are
 * measured in screen pixels but the handle is placed in canvas units, with placement().unit
 * converting the radius. The setters bypass the finger path and differ in what they do with the
 * handle.
 */
#include "platform/ui/ThrottleSlider.h"

#include "platform/scenefile/Registry.h"
#include "platform/ui/RectTransform.h"

namespace railhead {

template <>
struct EnumNames<SliderAxis> {
  static constexpr std::pair<SliderAxis, const char*> values[] = {
      {SliderAxis::Both, "Both"}, {SliderAxis::Horizontal, "Horizontal"}, {SliderAxis::Vertical, "Vertical"}};
};

Vec2 ThrottleSlider::valueForOffset(Vec2 offset, float radiusPixels, float deadZone, SliderAxis axis) {
  if (radiusPixels <= 0.0f) return Vec2(0.0f);
  Vec2 v = offset / radiusPixels;
  // The unused direction is dropped before the length is taken, so it counts neither for the dead
  // zone nor for the limit: with no dead zone, offset (80, 60) at radius 100 on Vertical gives (0,
  // 0.6).
  if (axis == SliderAxis::Horizontal) v.y = 0.0f;
  if (axis == SliderAxis::Vertical) v.x = 0.0f;
  float length = glm::length(v);
  if (length <= deadZone) return Vec2(0.0f);
  // Scaling both parts keeps the direction: offset (300, 400) at radius 100 has length 5 and
  // becomes (0.6, 0.8).
  return length > 1.0f ? v / length : v;
}

void ThrottleSlider::onPointerDrag(Vec2 screenPosition) {
  auto* base = get<RectTransform>();
  if (!base) return;
  RectTransform::Placement p = base->placement();
  // The base may be scaled unevenly; its radius on screen follows the vertical axis, the one the
  // game reads.
  value = valueForOffset(screenPosition - p.rect.center(), radius * p.unit.y, deadZone, axis);
  placeHandle(value * radius);
}

Vec2 ThrottleSlider::screenPointFor(float vertical) const {
  auto* base = get<RectTransform>();
  if (!base) return Vec2(0.0f);
  RectTransform::Placement p = base->placement();
  return p.rect.center() + Vec2(0.0f, glm::clamp(vertical, -1.0f, 1.0f) * radius * p.unit.y);
}

// Clears the horizontal part as well.
void ThrottleSlider::setValue(float vertical) { value = Vec2(0.0f, glm::clamp(vertical, -1.0f, 1.0f)); }

void ThrottleSlider::setValueAndSnap(float vertical) {
  setValue(vertical);
  placeHandle(Vec2(0.0f));
}

void ThrottleSlider::setValueAndHandle(float vertical) {
  setValue(vertical);
  placeHandle(value * radius);
}

void ThrottleSlider::placeHandle(Vec2 at) {
  if (handle) handle->anchoredPosition = at;
}

RAILHEAD_COMPONENT(ThrottleSlider) {
  c.field("radius", &ThrottleSlider::radius)
      .field("deadZone", &ThrottleSlider::deadZone)
      .field("axis", &ThrottleSlider::axis)
      .field("value", &ThrottleSlider::value)
      .field("handle", &ThrottleSlider::handle)
      .op("setValue", &ThrottleSlider::setValue)
      .op("setValueAndSnap", &ThrottleSlider::setValueAndSnap);
}

}  // namespace railhead
