/*
 * Setters look the tween up by id on each call, since its record moves between the system's lists.
 */
#include "platform/tween/Tween.h"

#include "platform/base/Callable.h"
#include "platform/tween/TweenSystem.h"

namespace railhead {

Tween& Tween::setEase(Ease ease) {
  if (auto* r = system_ ? system_->find(id_).record : nullptr) r->ease = ease;
  return *this;
}

Tween& Tween::setDelay(float seconds) {
  if (auto* r = system_ ? system_->find(id_).record : nullptr) {
    r->delay = seconds > 0.0f ? seconds : 0.0f;
    // A Moving record would be blended even at negative elapsed time; Held goes through settle(),
    // which waits and keeps the captured start.
    if (r->phase == TweenSystem::Phase::Moving) r->phase = TweenSystem::Phase::Held;
  }
  return *this;
}

Tween& Tween::onComplete(Callable<void()> callback) {
  if (auto* e = system_ ? system_->find(id_).extra : nullptr) e->onComplete = std::move(callback);
  return *this;
}

}  // namespace railhead
