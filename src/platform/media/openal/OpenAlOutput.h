#pragma once
// The sound device of the window and of the browser, through OpenAL (the system's library on
// the desktop, the Web Audio one the web build links). It makes the game's clips when it opens.
#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/media/AudioOutput.h"

namespace railhead {

class OpenAlOutput final : public AudioOutput {
 public:
  static constexpr int kVoices = 24;

  // The default device, with every game clip loaded; null when the machine has no sound
  // device (a server, CI): that is said once in the log and the game plays on silently.
  static std::unique_ptr<OpenAlOutput> open();
  // Takes over a device opened elsewhere (a loopback device in tests), with the attributes
  // for its context; null, with a log line, when no context can be made on it.
  static std::unique_ptr<OpenAlOutput> onDevice(ALCdevice* device, const ALCint* contextAttributes);

  ~OpenAlOutput() override;
  OpenAlOutput(const OpenAlOutput&) = delete;
  OpenAlOutput& operator=(const OpenAlOutput&) = delete;

  ALCdevice* device() const { return device_; }
  // How long making and loading the clips took, in seconds (start-up cost).
  double loadSeconds() const { return loadSeconds_; }

  int voiceCount() const override { return static_cast<int>(sources_.size()); }
  int clipId(const std::string& name) const override;
  void start(int voice, int clip, bool loop, const Voice& params) override;
  void update(int voice, const Voice& params) override;
  void stop(int voice) override;
  bool finished(int voice) const override;
  void setMasterGain(float gain) override;
  void resumeAfterGesture() override;

 private:
  OpenAlOutput(ALCdevice* device, ALCcontext* context);
  void loadClips();
  bool valid(int voice) const { return voice >= 0 && voice < voiceCount(); }

  ALCdevice* device_;
  ALCcontext* context_;
  std::vector<ALuint> sources_;
  std::vector<ALuint> buffers_;
  std::vector<std::string> names_;
  double loadSeconds_ = 0.0;
};

}  // namespace railhead
