#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/media/AudioOutput.h"
#include "platform/scene/EngineSystem.h"

namespace railhead {

// Carries the scene's sound to the host's device and keeps a record of every start and stop
// (headless runs and tests read it). At the end of each frame it tells the device whether any
// audio listener is live. A scene that ends stops its sources through their on disable.
class AudioSystem final : public EngineSystem {
 public:
  struct Event {
    uint64_t frame = 0;
    std::string clip;
    bool started = false;  // false: stopped
    bool audible = false;  // a listener was live when it happened
  };

  explicit AudioSystem(AudioOutput* output = nullptr) : output_(output) {}

  void play(const AudioSource& source);
  void stop(const AudioSource& source);
  bool listening() const { return listening_; }
  const std::vector<Event>& events() const { return events_; }
  void clearEvents() { events_.clear(); }

  void endFrame(Scene& scene) override;

 private:
  void record(const AudioSource& source, bool started);
  AudioOutput* output_;
  bool listening_ = false;
  std::vector<Event> events_;
};

}  // namespace railhead
