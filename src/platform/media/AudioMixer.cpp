/*
 * Maps playing sources onto the device's fixed voices and keeps their sum under a ceiling.
 * Starting a source claims a voice, and stopping it only clears the voice's source pointer; the
 * per-frame update then follows live sources, fades released voices and frees finished ones. The
 * master gain sent to the device is the open/shut fade times the limiter, and the player's volumes
 * are applied to each voice only as it is handed over, so the limiter never sees them.
 */
#include "platform/media/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/media/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/scene/Transform.h"

namespace railhead {

AudioMixer::AudioMixer(AudioOutput& output) : output_(output), voices_(static_cast<size_t>(std::max(0, output.voiceCount()))) {
  output_.setMasterGain(0.0f);
}

// With distances 10 and 250 the final fade begins at 202: at 226 the gain is 10/226 times 24/48,
// about 0.022.
float AudioMixer::attenuation(float distance, float minDistance, float maxDistance) {
  minDistance = std::max(minDistance, 0.01f);
  if (distance <= minDistance) return 1.0f;
  if (maxDistance <= minDistance || distance >= maxDistance) return 0.0f;
  float gain = minDistance / distance;
  float edge = maxDistance - 0.2f * (maxDistance - minDistance);
  if (distance > edge) gain *= (maxDistance - distance) / (maxDistance - edge);
  return gain;
}

AudioOutput::Voice AudioMixer::paramsFor(const AudioSource& source, const Ears& ears) const {
  AudioOutput::Voice v;
  v.gain = std::max(0.0f, source.volume);
  v.pitch = std::clamp(source.pitch, 0.25f, 4.0f);
  if (source.spatial) {
    Vec3 away = source.transform().position() - ears.position;
    v.gain *= attenuation(glm::length(away), source.minDistance, source.maxDistance);
    // Projecting the offset onto the listener's axes turns world space into the device's right,
    // up, ahead frame.
    v.position = Vec3(glm::dot(away, ears.right), glm::dot(away, ears.up), glm::dot(away, ears.forward));
  }
  return v;
}

AudioOutput::Voice AudioMixer::heard(const Voice& v) const {
  AudioOutput::Voice p = v.params;
  p.gain *= v.music ? musicVolume_ : soundVolume_;
  return p;
}

void AudioMixer::setVolumes(float music, float sound) {
  musicVolume_ = std::clamp(music, 0.0f, 1.0f);
  soundVolume_ = std::clamp(sound, 0.0f, 1.0f);
}

int AudioMixer::voiceFor(const AudioSource& source) const {
  for (size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].busy && voices_[i].source == &source) return static_cast<int>(i);
  return -1;
}

// Returns -1 only when there are no voices at all. Fading voices count at their faded gain, so
// they tend to be taken first.
int AudioMixer::freeOrQuietest() const {
  int best = -1;
  float quietest = 0.0f;
  for (size_t i = 0; i < voices_.size(); ++i) {
    const Voice& v = voices_[i];
    if (!v.busy) return static_cast<int>(i);
    float heard = v.gain * v.release;
    if (best < 0 || heard < quietest) {
      best = static_cast<int>(i);
      quietest = heard;
    }
  }
  return best;
}

void AudioMixer::warnUnknownClip(const std::string& clip) {
  if (std::find(warnedClips_.begin(), warnedClips_.end(), clip) != warnedClips_.end()) return;
  warnedClips_.push_back(clip);
  logWarning("sound: no clip named \"" + clip + "\"; that source stays silent");
}

void AudioMixer::play(const AudioSource& source, const Ears& ears, bool open) {
  if (!open && !source.loop) return;
  if (!source.isActiveAndEnabled()) return;  // it would never be told to stop
  int clip = output_.clipId(source.clip);
  if (clip < 0) {
    warnUnknownClip(source.clip);
    return;
  }
  // A source that plays again restarts on the voice it already holds, so it never occupies two.
  int index = voiceFor(source);
  if (index < 0) index = freeOrQuietest();
  if (index < 0) return;  // a device without voices
  Voice& v = voices_[static_cast<size_t>(index)];
  if (v.started && !open) output_.stop(index);  // what it played must not go on unheard
  // The started flag is set from the gate here, before the peak is summed below, so that the new
  // sound is already counted in it. A closed gate leaves a loop waiting for update to start it.
  v = Voice{&source, true, source.loop, open, false, clip, 0.0f, 1.0f, paramsFor(source, ears)};
  v.gain = v.params.gain;
  v.music = source.music;
  if (!open) return;
  // Down before the new sound is heard, never a moment after.
  float peak = worstPeak();
  // A peak of 1.96 brings the limiter down to 0.5.
  if (peak * limiter_ > kCeiling) {
    limiter_ = kCeiling / peak;
    sendMaster();
  }
  output_.start(index, clip, source.loop, heard(v));
}

// Pan runs from -1 to 1 and maps to an angle from 0 to a quarter turn: straight ahead gives 45
// degrees and 0.71, hard right gives 90 degrees and 1. Directly above or below, the guard avoids
// dividing by zero.
float AudioMixer::loudestSpeaker(const Vec3& position) {
  float across = std::sqrt(position.x * position.x + position.z * position.z);
  float pan = across > 1e-4f ? position.x / across : 0.0f;
  float angle = (pan + 1.0f) * 0.25f * 3.14159265f;
  return std::max(std::cos(angle), std::sin(angle));
}

float AudioMixer::worstPeak() const {
  float sum = 0.0f;
  for (const Voice& v : voices_)
    if (v.busy && v.started) sum += v.params.gain * output_.clipPeak(v.clip) * loudestSpeaker(v.params.position);
  return sum;
}

void AudioMixer::sendMaster() {
  float gain = master_ * limiter_;
  if (gain != sentMaster_) output_.setMasterGain(sentMaster_ = gain);
}

// The voice stays busy so that update can fade it out, but the source is not touched again and may
// be destroyed.
void AudioMixer::stop(const AudioSource& source) {
  int index = voiceFor(source);
  if (index >= 0) voices_[static_cast<size_t>(index)].source = nullptr;
}

void AudioMixer::forget(const Scene& scene) {
  for (Voice& v : voices_)
    if (v.source && &v.source->scene() == &scene) v.source = nullptr;
}

void AudioMixer::update(const Ears& ears, bool open, float realDelta) {
  float step = realDelta / kMasterFadeSeconds;
  float target = open ? 1.0f : 0.0f;
  // Moves linearly and stops exactly at the target, whichever side it comes from.
  master_ = master_ < target ? std::min(target, master_ + step) : std::max(target, master_ - step);

  // First where every voice goes this frame, then the limiter over all of them, then the
  // device: a gain that rises never reaches it before a limiter that falls.
  for (size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (!v.busy) continue;
    int index = static_cast<int>(i);
    if (!v.started) {
      if (!v.source) {
        v = Voice{};  // stopped before it was ever heard
        continue;
      }
      // A loop waiting for the gate keeps its voice, and the device hears nothing of it yet.
      if (!open) continue;
      v.started = v.starting = true;
    } else if (!v.loop && output_.finished(index)) {
      output_.stop(index);
      v = Voice{};
      continue;
    }
    if (v.source) {
      v.params = paramsFor(*v.source, ears);
      v.gain = v.params.gain;
      v.music = v.source->music;
    } else {
      // With the 0.04 s release, a 0.01 s frame takes the factor from 1 to 0.75. The position and
      // pitch stay as they last were, as there is no source left to ask.
      v.release -= realDelta / kReleaseSeconds;
      if (v.release <= 0.0f) {
        output_.stop(index);
        v = Voice{};
        continue;
      }
      v.params.gain = v.gain * v.release;
    }
  }

  float peak = worstPeak();
  float allowed = peak > kCeiling ? kCeiling / peak : 1.0f;
  // Taking the smaller value makes the limiter drop at once but climb by at most the frame's share
  // of the recovery time.
  limiter_ = std::min(allowed, limiter_ + realDelta / kLimiterRecoverySeconds);
  // A falling master goes out before the voices and a rising one after them, so that louder voices
  // never meet a master gain still too high for them.
  bool falling = master_ * limiter_ < sentMaster_;
  if (falling) sendMaster();
  for (size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (!v.busy || !v.started) continue;
    int index = static_cast<int>(i);
    if (v.starting) output_.start(index, v.clip, v.loop, heard(v));
    else output_.update(index, heard(v));
    v.starting = false;
  }
  if (!falling) sendMaster();
}

int AudioMixer::busyVoices() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.busy; }));
}

}  // namespace railhead
