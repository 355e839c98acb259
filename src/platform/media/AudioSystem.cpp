#include "platform/media/AudioSystem.h"

#include "platform/media/AudioListener.h"
#include "platform/media/AudioSource.h"
#include "platform/scene/Engine.h"

namespace railhead {

namespace {
// A long desktop session plays many sounds; the record only serves tests and headless traces.
constexpr size_t kMaxEvents = 1024;
}

void AudioSystem::play(const AudioSource& source) {
  record(source, true);
  if (output_) output_->play(source);
}

void AudioSystem::stop(const AudioSource& source) {
  record(source, false);
  if (output_) output_->stop(source);
}

void AudioSystem::record(const AudioSource& source, bool started) {
  if (events_.size() >= kMaxEvents) events_.erase(events_.begin());
  Event e;
  e.frame = source.engine().time().frameCount;
  e.clip = source.clip;
  e.started = started;
  e.audible = AudioListener::anyListening(source.scene());
  events_.push_back(std::move(e));
}

void AudioSystem::endFrame(Scene& scene) {
  bool now = AudioListener::anyListening(scene);
  if (now == listening_) return;
  listening_ = now;
  if (output_) output_->setListening(now);
}

}  // namespace railhead
