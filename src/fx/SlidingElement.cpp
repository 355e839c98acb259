/*
 * Starts the slides for showing and hiding; both work through thisTransform, which lookUpElement
 * fills in along with startPos.
 */
#include "fx/SlidingElement.h"

#include "platform/base/Log.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/RectTransform.h"

namespace railhead {

void SlidingElement::onEnable() {
  TweenSystem::of(*this).tweenAnchoredPosition(thisTransform, finalPos, kSlideSeconds).setEase(ease);
}

void SlidingElement::onDisable() {
  // No ease is set on the way back, so `ease` shapes only the slide in.
  TweenSystem::of(*this).tweenAnchoredPosition(thisTransform, startPos, kSlideSeconds);
}

void SlidingElement::lookUpElement() {
  thisTransform = get<RectTransform>();
  if (!thisTransform) {
    logWarning(gameObject().path() + " slides, but has no RectTransform: it stays where it is");
    return;
  }
  startPos = thisTransform->anchoredPosition;
}

}  // namespace railhead
