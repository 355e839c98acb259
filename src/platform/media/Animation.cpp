/*
 * Plays one keyframe clip at a time on the object's transform. Starting a clip finds it by name,
 * rewinds the time and applies the first pose at once; each update then adds scaled time and
 * samples again. The playing clip is kept as an index into the public list, so entries must not be
 * removed or reordered while one plays.
 */
#include "platform/media/Animation.h"

#include <cmath>

#include "platform/scene/Engine.h"
#include "platform/base/Log.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

const AnimationClip* Animation::find(const std::string& name) const {
  for (auto& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

bool Animation::play() { return play(clip); }

bool Animation::play(const std::string& name) {
  for (size_t i = 0; i < clips.size(); ++i) {
    if (clips[i].name != name) continue;
    playing_ = static_cast<int>(i);
    time_ = 0.0f;
    clips[i].sample(0.0f, transform());
    return true;
  }
  logWarning("animation on '" + gameObject().path() + "' has no clip named '" + name + "'");
  return false;
}

void Animation::stop() { playing_ = -1; }

std::string Animation::playingClip() const { return isPlaying() ? clips[playing_].name : std::string(); }

void Animation::setClip(const AnimationClip& c) {
  clip = c.name;
  for (auto& existing : clips)
    if (existing.name == c.name) {
      // Replaced in place, so a playing index stays valid and carries on at its current time with
      // the new keys.
      existing = c;
      return;
    }
  clips.push_back(c);
}

void Animation::onEnable() {
  if (playAutomatically && !clip.empty()) play();
}

void Animation::update() {
  if (playing_ < 0) return;
  const AnimationClip& c = clips[playing_];
  time_ += engine().time().deltaTime * speed;
  float length = c.length();
  // With a length of 2, time 5 samples at 1. A looping clip of zero length is posed once below and
  // stops, as fmod by zero gives NaN.
  if (c.loop && length > 0.0f) {
    c.sample(std::fmod(time_, length), transform());
    return;
  }
  c.sample(time_, transform());
  if (time_ >= length) playing_ = -1;
}

RAILHEAD_COMPONENT(Animation) {
  c.field("clips", &Animation::clips)
      .field("clip", &Animation::clip)
      .field("playAutomatically", &Animation::playAutomatically)
      .field("speed", &Animation::speed)
      .op("Play", &Animation::Play)
      .op("Stop", &Animation::Stop);
}

}  // namespace railhead
