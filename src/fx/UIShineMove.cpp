/*
 * Repeats delayed tweens of local x, each completion resetting the position and starting the next
 * with a newly drawn pause.
 */
#include "fx/UIShineMove.h"

#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"
#include "platform/tween/TweenSystem.h"

namespace railhead {

void UIShineMove::onStart() { Animate(); }

void UIShineMove::Animate() {
  float pause = engine().random().range(minDelay, maxDelay);
  TweenSystem& tweens = TweenSystem::of(*this);
  tweens.tweenLocalX(&transform(), offset, duration).setDelay(pause).setEase(ease).onComplete([this, &tweens] {
    // A zero-length tween makes the jump back; it is requested before Animate so that the next
    // sweep starts from -offset.
    tweens.tweenLocalX(&transform(), -offset, 0.0f);
    Animate();
  });
}

RAILHEAD_COMPONENT(UIShineMove) {
  c.field("offset", &UIShineMove::offset)
      .field("duration", &UIShineMove::duration)
      .field("minDelay", &UIShineMove::minDelay)
      .field("maxDelay", &UIShineMove::maxDelay)
      .field("ease", &UIShineMove::ease);
}

}  // namespace railhead
