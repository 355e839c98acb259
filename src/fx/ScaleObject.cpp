/*
 * Records the scene scale before any tween of its own changes it, then either pulses through
 * chained completions or waits for calls to Scale.
 */
#include "fx/ScaleObject.h"

#include "platform/scenefile/Registry.h"
#include "platform/tween/TweenSystem.h"

namespace railhead {

void ScaleObject::onStart() {
  originalScale = transform().localScale;
  currentScale = finalScale;
  if (isMenuPlay) Scale(finalScale);
}

void ScaleObject::Scale(Vec3 scale) {
  Tween tween = TweenSystem::of(*this).tweenLocalScale(&transform(), scale, animationDuration).setEase(ease);
  if (isMenuPlay) tween.onComplete([this] { Scale(currentScale); });
  // Flips on each call, whatever `scale` was passed: with currentScale at finalScale, the next end
  // becomes originalScale.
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
