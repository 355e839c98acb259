/*
 * Chains tweens without end: each leg's completion starts the next one, towards currentPos.
 */
#include "fx/MoveObjectBnF.h"

#include "platform/tween/TweenSystem.h"
#include "platform/ui/RectTransform.h"

namespace railhead {

void MoveObjectBnF::onStart() {
  lookUpElement();
  currentPos = finalPos;
  Move(finalPos);
}

void MoveObjectBnF::Move(Vec2 position) {
  TweenSystem::of(*this).tweenAnchoredPosition(thisTransform, position, duration).setEase(ease).onComplete([this] {
    Move(currentPos);
  });
  // Runs when the leg starts, not when it ends: after Move(finalPos) currentPos already holds
  // startPos.
  currentPos = nearlyEqual(currentPos, finalPos) ? startPos : finalPos;
}

RAILHEAD_COMPONENT(MoveObjectBnF) {
  describeSlidingElement(c);
  c.field("currentPos", &MoveObjectBnF::currentPos).field("duration", &MoveObjectBnF::duration);
}

}  // namespace railhead
