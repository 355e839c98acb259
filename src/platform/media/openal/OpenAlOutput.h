#pragma once
// The sound device of the window and of the browser, through OpenAL (the system's library on
// the desktop, the Web Audio one the web build links). It makes the game's clips as they are
// first needed and in the frames' spare time (prepare), never all at once at start-up.
#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Callable.h"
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
  // The device opened at the first gesture (resumeAfterGesture) instead of now: a browser makes
  // its audio context slowly, a long stall of the page's start, and lets it run only from a
  // gesture anyway. Clips are made from the start as always and reach the device when it opens;
  // the loops asked for meanwhile begin then. `openDevice` (the default device when empty) and
  // the context's attributes are used then; a device that cannot be had leaves the game silent.
  using DeviceOpener = Callable<ALCdevice*()>;
  static std::unique_ptr<OpenAlOutput> openAtFirstGesture(DeviceOpener openDevice = {},
                                                          std::vector<ALCint> contextAttributes = {});

  ~OpenAlOutput() override;
  OpenAlOutput(const OpenAlOutput&) = delete;
  OpenAlOutput& operator=(const OpenAlOutput&) = delete;

  // Null until a device opened at the first gesture is open.
  ALCdevice* device() const { return device_; }
  // Whether every clip is made, and the seconds spent making them so far.
  bool allClipsMade() const { return bank_.allMade(); }
  double makingSeconds() const { return makingSeconds_; }

  int voiceCount() const override { return static_cast<int>(waiting_.size()); }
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
  // Makes the context on a device and makes it current; false (the device closed) when refused.
  static bool connect(ALCdevice* device, const ALCint* attributes, ALCcontext*& context);
  // The voices and everything asked for before the device was there.
  void attach(ALCdevice* device, ALCcontext* context);
  void openDeferred();
  bool attached() const { return context_ != nullptr; }
  void load(int clip, SoundClip made);
  void upload(int clip, const SoundClip& made);
  void play(int voice, int clip, bool loop, const Voice& params);
  bool valid(int voice) const { return voice >= 0 && voice < voiceCount(); }

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  // For a device opened at the first gesture: how to open it, and the clips made before it was.
  DeviceOpener openDevice_;
  std::vector<ALCint> contextAttributes_;
  bool deferred_ = false;
  std::vector<std::pair<int, SoundClip>> unsent_;
  float masterGain_ = 1.0f;
  ClipBank bank_;
  std::vector<ALuint> sources_;
  std::vector<Waiting> waiting_;  // per voice
  std::vector<ALuint> buffers_;  // per clip; 0 until made, or when the device refused it
  std::vector<float> peaks_;
  double makingSeconds_ = 0.0;
};

}  // namespace railhead
