/*
 * Alternates between two rotations by letting each tween's completion start the next; the starting
 * angles must be recorded before the first tween changes them.
 */
#include "fx/RotateObject.h"

#include "platform/scene/Transform.h"
#include "platform/scenefile/Registry.h"
#include "platform/tween/TweenSystem.h"

namespace railhead {

namespace {
constexpr float kLegSeconds = 1.0f;
}

void RotateObject::onStart() {
  originalRot = transform().eulerAngles();
  currentRot = finalRot;
  Rotate(finalRot);
}

void RotateObject::Rotate(Vec3 rotation) {
  TweenSystem::of(*this).tweenRotation(&transform(), rotation, kLegSeconds).setEase(ease).onComplete([this] {
    Rotate(currentRot);
  });
  // Picks the end after this leg: originalRot once Rotate(finalRot) has begun, finalRot once
  // Rotate(originalRot) has.
  currentRot = nearlyEqual(currentRot, finalRot) ? originalRot : finalRot;
}

RAILHEAD_COMPONENT(RotateObject) {
  c.field("finalRot", &RotateObject::finalRot)
      .field("ease", &RotateObject::ease)
      .field("originalRot", &RotateObject::originalRot)
      .field("currentRot", &RotateObject::currentRot);
}

}  // namespace railhead
