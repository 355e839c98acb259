#pragma once
// A sound device that keeps what the mixer asked of each voice, for tests of the mixer's
// decisions. Clips are the names given; a one-shot plays until the test calls finish().
#include <string>
#include <vector>

#include "platform/media/AudioOutput.h"

namespace railhead::testing {

class RecordingAudioOutput final : public AudioOutput {
 public:
  struct VoiceState {
    bool playing = false;
    std::string clip;
    bool loop = false;
    bool done = false;
    Voice params;
    int starts = 0;
  };

  RecordingAudioOutput(std::vector<std::string> clips, int voices) : clips_(std::move(clips)), voices(static_cast<size_t>(voices)) {}

 private:
  std::vector<std::string> clips_;

 public:

  int voiceCount() const override { return static_cast<int>(voices.size()); }
  int clipId(const std::string& name) const override {
    for (size_t i = 0; i < clips_.size(); ++i)
      if (clips_[i] == name) return static_cast<int>(i);
    return -1;
  }
  void start(int voice, int clip, bool loop, const Voice& params) override {
    VoiceState& v = voices[static_cast<size_t>(voice)];
    v = VoiceState{true, clips_[static_cast<size_t>(clip)], loop, false, params, v.starts + 1};
  }
  void update(int voice, const Voice& params) override { voices[static_cast<size_t>(voice)].params = params; }
  void stop(int voice) override { voices[static_cast<size_t>(voice)].playing = false; }
  bool finished(int voice) const override { return voices[static_cast<size_t>(voice)].done; }
  void setMasterGain(float gain) override { master = gain; }
  void resumeAfterGesture() override { ++gestures; }
  float clipPeak(int) const override { return peak; }

  // The one-shot on every voice playing `clip` reaches its end.
  void finish(const std::string& clip) {
    for (VoiceState& v : voices)
      if (v.playing && v.clip == clip && !v.loop) v.done = true;
  }
  // Voices playing `clip`, and what the loudest of them is heard at (master gain included).
  int playing(const std::string& clip) const {
    int n = 0;
    for (const VoiceState& v : voices) n += v.playing && v.clip == clip;
    return n;
  }
  float heard(const std::string& clip) const {
    float loudest = 0.0f;
    for (const VoiceState& v : voices)
      if (v.playing && v.clip == clip && v.params.gain * master > loudest) loudest = v.params.gain * master;
    return loudest;
  }

  std::vector<VoiceState> voices;
  float master = -1.0f;
  int gestures = 0;
  // Every clip's loudest sample: quiet enough that the few sounds of most tests stay under the
  // mixer's limiter.
  float peak = 0.25f;

};

}  // namespace railhead::testing
