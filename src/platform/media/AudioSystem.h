#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/AudioMixer.h"
#include "platform/media/AudioOutput.h"
#include "platform/scene/EngineSystem.h"

namespace railhead {

// Carries the scene's sound to the host's device and keeps a record of every start and stop
// (headless runs and tests read it). Sound is heard only while three things hold: an audio
// listener is live in the scene (the game switches them off for "Sound" 0 and while paused),
// the host's window or tab has the focus, and, in a browser, the player has touched or clicked
// the page once. A scene that ends stops its sources through their on disable.
class AudioSystem final : public EngineSystem {
 public:
  struct Event {
    uint64_t frame = 0;
    std::string clip;
    bool started = false;  // false: stopped
    bool audible = false;  // a listener was live when it happened
  };

  explicit AudioSystem(AudioOutput* output = nullptr);

  void play(const AudioSource& source);
  void stop(const AudioSource& source);
  bool listening() const { return listening_; }
  const std::vector<Event>& events() const { return events_; }
  void clearEvents() { events_.clear(); }

  // The host's window or tab gained or lost the focus (hidden counts as lost).
  void setFocused(bool focused) { focused_ = focused; }
  // A browser host calls this at start-up: nothing plays until the first gesture.
  void waitForGesture() { gestureSeen_ = false; }
  // The browser host calls this from inside every touch-end, click and key handler, so that
  // the page's audio may start (a browser may refuse an early gesture: each one asks again).
  void gesture();
  // Whether sound can be heard now (all three conditions above).
  bool open(const Scene& scene) const;

  // The player's music and sound volumes, 0 to 1 (see AudioMixer::setVolumes).
  void setVolumes(float music, float sound);
  float musicVolume() const { return musicVolume_; }
  float soundVolume() const { return soundVolume_; }

  const AudioMixer* mixer() const { return mixer_.get(); }

  void sceneEnding(Scene& scene) override;
  void endFrame(Scene& scene) override;

 private:
  void record(const AudioSource& source, bool started);
  AudioOutput* output_;
  std::unique_ptr<AudioMixer> mixer_;
  bool listening_ = false;
  bool focused_ = true;
  bool gestureSeen_ = true;
  float musicVolume_ = 1.0f, soundVolume_ = 1.0f;
  std::vector<Event> events_;
};

}  // namespace railhead
