/*
 * Plays a grow-and-settle scale animation whenever its object is enabled. onEnable resets the
 * clock age_ and the scale, and update advances the clock and applies the growth curve to the
 * remembered rest scale until it is done.
 */
#include "fx/PopIn.h"

#include <algorithm>

#include "platform/media/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"
#include "platform/scenefile/Registry.h"
#include "state/MotionSetting.h"

namespace railhead {

namespace {
// Up past full size by the first 60 % of the time, then back to it.
float growth(float done, float overshoot) {
  constexpr float kPeakAt = 0.6f;
  if (done < kPeakAt) {
    float t = done / kPeakAt;
    return overshoot * t * (2.0f - t);  // eases out towards the peak
  }
  float t = (done - kPeakAt) / (1.0f - kPeakAt);
  // Smooth fall from overshoot to exactly 1: at 0.8 of the time t is 0.5, and an overshoot of 1.3
  // gives 1.15.
  return overshoot + (1.0f - overshoot) * t * t * (3.0f - 2.0f * t);
}
}  // namespace

void PopIn::onEnable() {
  // Remembered once only: a second enabling may come in mid-growth, when localScale is not the
  // true size.
  if (!restKnown_) {
    rest_ = transform().localScale;
    restKnown_ = true;
  }
  if (sound) sound->play();
  // Zero seconds counts as still, which also keeps update from dividing by it.
  bool still = motionReduced(engine().store()) || seconds <= 0.0f;
  age_ = still ? -1.0f : 0.0f;
  transform().localScale = still ? rest_ : Vec3(0.0f);
}

void PopIn::update() {
  if (age_ < 0.0f) return;
  age_ += engine().time().unscaledDeltaTime;
  float done = std::min(1.0f, age_ / seconds);
  transform().localScale = rest_ * growth(done, overshoot);
  if (done >= 1.0f) age_ = -1.0f;
}

RAILHEAD_COMPONENT(PopIn) {
  c.field("sound", &PopIn::sound).field("seconds", &PopIn::seconds).field("overshoot", &PopIn::overshoot);
}

}  // namespace railhead
