#include "fx/Shake.h"

#include <cmath>
#include <numbers>

#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

void Shake::Play() {
  if (left_ <= 0.0f) rest_ = transform().localPosition.x;
  left_ = seconds;
}

void Shake::update() {
  if (left_ <= 0.0f) return;
  left_ -= engine().time().unscaledDeltaTime;
  Vec3 at = transform().localPosition;
  if (left_ <= 0.0f || seconds <= 0.0f) {
    left_ = 0.0f;
    at.x = rest_;
  } else {
    float done = 1.0f - left_ / seconds;
    at.x = rest_ + distance * (1.0f - done) * std::sin(done * swings * 2.0f * std::numbers::pi_v<float>);
  }
  transform().localPosition = at;
}

RAILHEAD_COMPONENT(Shake) {
  c.field("distance", &Shake::distance).field("seconds", &Shake::seconds).field("swings", &Shake::swings).op("Play", &Shake::Play);
}

}  // namespace railhead
