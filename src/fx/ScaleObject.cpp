/*
 * Tweens an object's scale, either once per request or as an endless pulse. onStart records the
 * scene scale, and each Scale call moves currentScale on to the opposite end, which the next pulse
 * picks up.
 */
#include "fx/ScaleObject.h"

#include "platform/scenefile/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenSystem.h"
#include "state/MotionSetting.h"

namespace railhead {

void ScaleObject::onStart() {
  originalScale = transform().localScale;
  currentScale = finalScale;
  if (isMenuPlay) Scale(finalScale);
}

void ScaleObject::Scale(Vec3 scale) {
  // Reduced motion: the new size at once, and no pulsing back and forth.
  bool still = motionReduced(engine().store());
  Tween tween = TweenSystem::of(*this).tweenLocalScale(&transform(), scale, still ? 0.0f : animationDuration).setEase(ease);
  // currentScale is read when the tween ends, after the line below has switched it. The first leg
  // goes to finalScale, the next to originalScale, then back again.
  if (isMenuPlay && !still) tween.onComplete([this] { Scale(currentScale); });
  currentScale = nearlyEqual(currentScale, finalScale) ? originalScale : finalScale;
}

RAILHEAD_COMPONENT(ScaleObject) {
  c.field("originalScale", &ScaleObject::originalScale)
      .field("currentScale", &ScaleObject::currentScale)
      .field("finalScale", &ScaleObject::finalScale)
      .field("ease", &ScaleObject::ease)
      .field("animationDuration", &ScaleObject::animationDuration)
      .field("isMenuPlay", &ScaleObject::isMenuPlay)
      .op("Scale", &ScaleObject::Scale);
}

}  // namespace railhead
