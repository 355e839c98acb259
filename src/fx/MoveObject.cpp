/*
 * Looks the element up before tweening it, since the slide needs thisTransform and startPos must
 * hold the unmoved position.
 */
#include "fx/MoveObject.h"

#include "platform/tween/TweenSystem.h"
#include "platform/ui/RectTransform.h"

namespace railhead {

void MoveObject::onStart() {
  lookUpElement();
  TweenSystem::of(*this).tweenAnchoredPosition(thisTransform, finalPos, kSlideSeconds).setEase(ease);
}

RAILHEAD_COMPONENT(MoveObject) { describeSlidingElement(c); }

}  // namespace railhead
