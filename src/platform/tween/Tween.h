#pragma once
#include <cstdint>

#include "platform/base/Callable.h"
#include "platform/tween/Ease.h"

namespace railhead {

class TweenSystem;

// A handle on one running tween, returned by the TweenSystem's tween operations and meant to be
// set up at once: system.tweenLocalScale(&t, big, 1).setEase(ease).onComplete(next).
// An empty handle (the target was null, or no tween library is running) ignores every call, and
// so does a handle whose tween has completed.
class Tween {
 public:
  Tween() = default;

  Tween& setEase(Ease ease);
  // Seconds to wait before the tween starts moving; its starting value is taken when it starts.
  // Lengthened on a moving tween past the time it has run, the tween stands where it is until
  // its clock is past the new delay, then runs on from its starting value.
  Tween& setDelay(float seconds);
  // Runs once when the tween reaches its end value (never for a tween dropped at a scene change).
  Tween& onComplete(Callable<void()> callback);

  bool empty() const { return system_ == nullptr; }

 private:
  friend class TweenSystem;
  Tween(TweenSystem* system, uint64_t id) : system_(system), id_(id) {}
  TweenSystem* system_ = nullptr;
  uint64_t id_ = 0;
};

}  // namespace railhead
