/*
 * Runs an endless chain of tweens through a list of positions, wrapping at its end. Activation and
 * set-up both start a chain; chain_ numbers the newest, and a completed leg goes on only if its
 * own number still matches. The index and currentPos move on when a leg starts, so its completion
 * finds the next target ready.
 */
#include "fx/MoveObjectMultiplePos.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/scenefile/Registry.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/RectTransform.h"

namespace railhead {

void MoveObjectMultiplePos::onEnable() { startChain(); }

void MoveObjectMultiplePos::onStart() { startChain(); }

void MoveObjectMultiplePos::startChain() {
  if (positions.empty()) {
    logWarning("MoveObjectMultiplePos on '" + gameObject().path() + "' has no positions: it stays where it is");
    return;
  }
  currentPos = positions[static_cast<size_t>(targetIndex())];
  Move(currentPos, ++chain_);
  thisTransform = get<RectTransform>();
}

void MoveObjectMultiplePos::Move(Vec2 position, uint32_t chain) {
  TweenSystem::of(*this).tweenAnchoredPosition(thisTransform, position, duration).setEase(ease).onComplete(
      [this, chain] {
        if (chain == chain_) Move(currentPos, chain);
      });
  // With three positions, a leg to entry 2 sets the index to (2 + 1) % 3 = 0. An empty list would
  // divide by zero here, which is why startChain returns early for one.
  currentTargetPos = (targetIndex() + 1) % static_cast<int>(positions.size());
  currentPos = positions[static_cast<size_t>(currentTargetPos)];
}

int MoveObjectMultiplePos::targetIndex() {
  if (currentTargetPos < 0 || currentTargetPos >= static_cast<int>(positions.size())) {
    logWarning("MoveObjectMultiplePos on '" + gameObject().path() + "': currentTargetPos " +
               std::to_string(currentTargetPos) + " is not an index of its " + std::to_string(positions.size()) +
               " positions; using 0");
    currentTargetPos = 0;
  }
  return currentTargetPos;
}

RAILHEAD_COMPONENT(MoveObjectMultiplePos) {
  c.field("ease", &MoveObjectMultiplePos::ease)
      .field("thisTransform", &MoveObjectMultiplePos::thisTransform)
      .field("positions", &MoveObjectMultiplePos::positions)
      .field("currentTargetPos", &MoveObjectMultiplePos::currentTargetPos)
      .field("currentPos", &MoveObjectMultiplePos::currentPos)
      .field("duration", &MoveObjectMultiplePos::duration);
}

}  // namespace railhead
