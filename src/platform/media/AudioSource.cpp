/*
 * Keeps a source's own playing state and reports each start and stop to the audio system, if the
 * engine has one. Whether a one-shot has ended is worked out from the clock when asked, not by an
 * update, so the playing flag stays set after the sound runs out.
 */
#include "platform/media/AudioSource.h"

#include "platform/media/AudioListener.h"
#include "platform/media/AudioSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

void AudioSource::play() {
  playing_ = true;
  startedAt_ = engine().time().unscaledTime;
  if (auto* audio = engine().system<AudioSystem>()) audio->play(*this);
}

void AudioSource::stop() {
  // A one-shot past its length still has the flag set, so its stop is passed on too.
  if (!playing_) return;
  playing_ = false;
  if (auto* audio = engine().system<AudioSystem>()) audio->stop(*this);
}

bool AudioSource::isPlaying() const {
  if (!playing_) return false;
  if (loop || length <= 0.0f) return true;
  return engine().time().unscaledTime - startedAt_ < length;
}

bool AudioSource::isAudible() const { return isPlaying() && AudioListener::anyListening(scene()); }

void AudioSource::onEnable() {
  if (playOnAwake) play();
}

// Stopping here makes the mixer drop its pointer to this source.
void AudioSource::onDisable() { stop(); }

RAILHEAD_COMPONENT(AudioSource) {
  c.field("clip", &AudioSource::clip)
      .field("loop", &AudioSource::loop)
      .field("volume", &AudioSource::volume)
      .field("music", &AudioSource::music)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("length", &AudioSource::length)
      .field("pitch", &AudioSource::pitch)
      .field("spatial", &AudioSource::spatial)
      .field("minDistance", &AudioSource::minDistance)
      .field("maxDistance", &AudioSource::maxDistance)
      .op("Play", &AudioSource::play)
      .op("Stop", &AudioSource::stop);
}

}  // namespace railhead
