#include "platform/media/MotionSound.h"

#include <algorithm>

#include "platform/media/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

void MotionSound::onEnable() { seen_ = false; }

void MotionSound::update() {
  if (!sound) return;
  if (volume_ < 0.0f) volume_ = sound->volume;
  float dt = engine().time().deltaTime;
  Vec3 at = transform().position();
  if (seen_ && dt > 0.0f) {
    float now = glm::length(at - last_) / dt;
    // A jump (a train put back at its start) is no speed; smoothing keeps frame jitter out of the pitch.
    if (now < 200.0f) speed_ += (now - speed_) * std::min(1.0f, dt * 4.0f);
  }
  last_ = at;
  seen_ = true;
  float s = std::clamp(speed_ / std::max(fullSpeed, 0.1f), 0.0f, 1.0f);
  sound->pitch = idlePitch + (fullPitch - idlePitch) * s;
  sound->volume = volume_ * (0.6f + 0.4f * s);
}

RAILHEAD_COMPONENT(MotionSound) {
  c.field("sound", &MotionSound::sound)
      .field("fullSpeed", &MotionSound::fullSpeed)
      .field("idlePitch", &MotionSound::idlePitch)
      .field("fullPitch", &MotionSound::fullPitch);
}

}  // namespace railhead
