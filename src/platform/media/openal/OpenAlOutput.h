#pragma once
// The sound device of the window and of the browser, through OpenAL (the system's library on
// the desktop, the Web Audio one the web build links). It makes the game's clips as they are
// first needed and in the frames' spare time (prepare), never all at once at start-up.
#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/media/AudioOutput.h"
#include "platform/media/sound/ClipBank.h"

namespace railhead {

class OpenAlOutput final : public AudioOutput {
 public:
  static constexpr int kVoices = 24;

  // The default device; null when the machine has no sound device (a server, CI): that is
  // said once in the log and the game plays on silently.
  static std::unique_ptr<OpenAlOutput> open();
  // Takes over a device opened elsewhere (a loopback device in tests), with the attributes
  // for its context; null, with a log line, when no context can be made on it.
  static std::unique_ptr<OpenAlOutput> onDevice(ALCdevice* device, const ALCint* contextAttributes);

  ~OpenAlOutput() override;
  OpenAlOutput(const OpenAlOutput&) = delete;
  OpenAlOutput& operator=(const OpenAlOutput&) = delete;

  ALCdevice* device() const { return device_; }
  // Whether every clip is made, and the seconds spent making them so far.
  bool allClipsMade() const { return bank_.allMade(); }
  double makingSeconds() const { return makingSeconds_; }

  int voiceCount() const override { return static_cast<int>(sources_.size()); }
  int clipId(const std::string& name) const override { return bank_.find(name); }
  void start(int voice, int clip, bool loop, const Voice& params) override;
  void update(int voice, const Voice& params) override;
  void stop(int voice) override;
  bool finished(int voice) const override;
  void setMasterGain(float gain) override;
  void resumeAfterGesture() override;
  void prepare(double seconds) override;
  float clipPeak(int clip) const override;

 private:
  // A loop asked for before its clip was made: it starts when the clip is.
  struct Waiting {
    int clip = -1;
    Voice params;
  };

  OpenAlOutput(ALCdevice* device, ALCcontext* context);
  void load(int clip, const SoundClip& made);
  void play(int voice, int clip, bool loop, const Voice& params);
  bool valid(int voice) const { return voice >= 0 && voice < voiceCount(); }

  ALCdevice* device_;
  ALCcontext* context_;
  ClipBank bank_;
  std::vector<ALuint> sources_;
  std::vector<Waiting> waiting_;  // per voice
  std::vector<ALuint> buffers_;  // per clip; 0 until made, or when the device refused it
  std::vector<float> peaks_;
  double makingSeconds_ = 0.0;
};

}  // namespace railhead
