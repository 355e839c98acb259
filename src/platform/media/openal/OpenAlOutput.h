#pragma once
// The sound device of the window and of the browser, through OpenAL (the system's library on
// the desktop, the Web Audio one the web build links), with the game's clips. The window opens
// it and makes every clip before its first frame; the browser opens it after its first frame
// and makes a clip a frame from then on (a page can play nothing before the first touch
// anyway, and opening the page's audio and making the music would hold up the menu).
#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/media/AudioOutput.h"
#include "platform/media/sound/GameClips.h"

namespace railhead {

class OpenAlOutput final : public AudioOutput {
 public:
  static constexpr int kVoices = 24;

  enum class Readiness {
    AtOnce,      // the device open and every clip made before open() returns
    FrameByFrame // nothing yet: the host calls prepareNext() once a frame
  };

  // The default device with the game's clips; null when the machine has no sound device (a
  // server, CI): that is said once in the log and the game plays on silently. FrameByFrame
  // never returns null: a missing device is found and logged by prepareNext(), and the
  // output stays silent.
  static std::unique_ptr<OpenAlOutput> open(Readiness readiness = Readiness::AtOnce);
  // Takes over a device opened elsewhere (a loopback device in tests), with the attributes
  // for its context; null, with a log line, when no context can be made on it.
  static std::unique_ptr<OpenAlOutput> onDevice(ALCdevice* device, const ALCint* contextAttributes,
                                                Readiness readiness = Readiness::AtOnce);

  ~OpenAlOutput() override;
  OpenAlOutput(const OpenAlOutput&) = delete;
  OpenAlOutput& operator=(const OpenAlOutput&) = delete;

  ALCdevice* device() const { return device_; }
  // How long making and loading the clips took so far, in seconds.
  double loadSeconds() const { return loadSeconds_; }
  // One step towards being ready: the device, if open() left it, then one clip not made yet
  // (one that a voice waits for first), starting the voices that waited for it. False once
  // there is nothing left to do.
  bool prepareNext();

  int voiceCount() const override { return voices_; }
  int clipId(const std::string& name) const override;
  void start(int voice, int clip, bool loop, const Voice& params) override;
  void update(int voice, const Voice& params) override;
  void stop(int voice) override;
  bool finished(int voice) const override;
  void setMasterGain(float gain) override;
  void resumeAfterGesture() override;

 private:
  // A voice told to start before its clip was made: it starts when the clip is.
  struct Waiting {
    int clip = -1;
    bool loop = false;
    Voice params;
  };

  OpenAlOutput();
  // A context and the voices on the device; false (logged, the device closed) when refused.
  bool attach(ALCdevice* device, const ALCint* contextAttributes);
  void makeClip(size_t clip);
  void play(int voice, int clip, bool loop, const Voice& params);
  bool valid(int voice) const { return voice >= 0 && voice < voices_; }
  // The voice's OpenAL source, 0 when the device has fewer voices than were promised.
  ALuint source(int voice) const;

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  bool deviceWanted_ = false;  // open() left the device to prepareNext()
  bool silent_ = false;        // no device: nothing to prepare, nothing heard
  int voices_ = kVoices;
  float masterGain_ = 1.0f;
  std::vector<ALuint> sources_;
  std::vector<Waiting> waiting_;  // by voice
  std::vector<ClipRecipe> recipes_;
  std::vector<ALuint> buffers_;  // by clip; 0 while not made, or refused by the device
  std::vector<bool> made_;
  size_t madeCount_ = 0;
  double loadSeconds_ = 0.0;
};

}  // namespace railhead
