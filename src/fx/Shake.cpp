/*
 * Plays a fading sway around a remembered rest position. Play starts the countdown left_, and
 * update derives each frame's offset from it.
 */
#include "fx/Shake.h"

#include <cmath>
#include <numbers>

#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"
#include "state/MotionSetting.h"

namespace railhead {

void Shake::Play() {
  if (motionReduced(engine().store())) return;
  // During a running shake the position is already displaced, so a repeated Play keeps the old
  // rest and only restarts the countdown.
  if (left_ <= 0.0f) rest_ = transform().localPosition;
  left_ = seconds;
}

void Shake::update() {
  if (left_ <= 0.0f) return;
  left_ -= engine().time().unscaledDeltaTime;
  Vec3 at = rest_;
  // The last frame puts the object exactly at rest_.
  if (left_ <= 0.0f || seconds <= 0.0f) {
    left_ = 0.0f;
  } else {
    float done = 1.0f - left_ / seconds;
    float phase = done * swings * 2.0f * std::numbers::pi_v<float>;
    // With the defaults, a sixteenth of the way in the phase is a quarter-swing and x is off by
    // 22.5.
    float reach = distance * (1.0f - done);
    at.x += reach * std::sin(phase);
    at.y += reach * vertical * std::cos(phase);
  }
  transform().localPosition = at;
}

RAILHEAD_COMPONENT(Shake) {
  c.field("distance", &Shake::distance).field("seconds", &Shake::seconds).field("swings", &Shake::swings)
      .field("vertical", &Shake::vertical).op("Play", &Shake::Play);
}

}  // namespace railhead
