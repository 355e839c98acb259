/*
 * Sits between sources and the mixer: it records every start and stop, and passes them on only
 * when there is an output device. It also decides whether sound may be heard at all, a gate worked
 * out afresh for each start and each frame's mixer update.
 */
#include "platform/media/AudioSystem.h"

#include <algorithm>

#include "platform/media/AudioListener.h"
#include "platform/media/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"

namespace railhead {

namespace {
// A long desktop session plays many sounds; the record only serves tests and headless traces.
constexpr size_t kMaxEvents = 1024;
// What a frame may spend making clips: a sixth of a frame at 60 Hz, whatever the device.
constexpr double kClipSecondsPerFrame = 0.003;

// Without a live listener the default ears apply, at the origin and facing along z; the gate is
// shut then anyway.
AudioMixer::Ears earsOf(const Scene& scene) {
  AudioMixer::Ears ears;
  if (const AudioListener* l = AudioListener::hearing(scene)) {
    const Transform& t = l->transform();
    ears.position = t.position();
    ears.right = t.right();
    ears.up = t.up();
    ears.forward = t.forward();
  }
  return ears;
}
}  // namespace

AudioSystem::AudioSystem(AudioOutput* output) : output_(output) {
  if (output_) mixer_ = std::make_unique<AudioMixer>(*output_);
}

// Focus, a first gesture and a live listener are all required.
bool AudioSystem::open(const Scene& scene) const { return focused_ && gestureSeen_ && AudioListener::anyListening(scene); }

// The clamped values are stored even when there is no mixer to take them.
void AudioSystem::setVolumes(float music, float sound) {
  musicVolume_ = std::clamp(music, 0.0f, 1.0f);
  soundVolume_ = std::clamp(sound, 0.0f, 1.0f);
  if (mixer_) mixer_->setVolumes(musicVolume_, soundVolume_);
}

void AudioSystem::gesture() {
  gestureSeen_ = true;
  if (output_) output_->resumeAfterGesture();
}

void AudioSystem::play(const AudioSource& source) {
  record(source, true);
  if (mixer_) mixer_->play(source, earsOf(source.scene()), open(source.scene()));
}

void AudioSystem::stop(const AudioSource& source) {
  record(source, false);
  if (mixer_) mixer_->stop(source);
}

void AudioSystem::record(const AudioSource& source, bool started) {
  // Drops the oldest event, so the record holds the latest 1024.
  if (events_.size() >= kMaxEvents) events_.erase(events_.begin());
  Event e;
  e.frame = source.engine().time().frameCount;
  e.clip = source.clip;
  e.started = started;
  // Audible here looks at the listener only, not at focus or the gesture, so headless runs can
  // still record it as true.
  e.audible = AudioListener::anyListening(source.scene());
  events_.push_back(std::move(e));
}

void AudioSystem::sceneEnding(Scene& scene) {
  if (mixer_) mixer_->forget(scene);
}

void AudioSystem::endFrame(Scene& scene) {
  listening_ = AudioListener::anyListening(scene);
  if (output_) output_->prepare(kClipSecondsPerFrame);
  // Unscaled time lets fades and the limiter go on while the game is paused.
  if (mixer_) mixer_->update(earsOf(scene), open(scene), scene.engine().time().unscaledDeltaTime);
}

}  // namespace railhead
