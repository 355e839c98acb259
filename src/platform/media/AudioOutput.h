#pragma once
#include <string>

#include "platform/base/Math.h"

namespace railhead {

// The host's sound device (the window's and the browser's audio) as the mixer drives it: a
// fixed set of voices, each playing one clip at a gain and a pitch from a place around the
// listener. Headless runs have none; the audio system then only records what would have played.
class AudioOutput {
 public:
  struct Voice {
    float gain = 1.0f;
    float pitch = 1.0f;
    // Metres from the listener in its own frame: x right, y up, z ahead. The mixer has
    // already attenuated the gain for the distance; the device only places the sound.
    Vec3 position = Vec3(0.0f);
  };

  virtual ~AudioOutput() = default;

  // How many sounds can play at once.
  virtual int voiceCount() const = 0;
  // The device's number for a clip, or -1 when it has no clip of that name.
  virtual int clipId(const std::string& name) const = 0;
  // Starts a clip on a voice from its beginning, cutting whatever that voice played.
  virtual void start(int voice, int clip, bool loop, const Voice& params) = 0;
  virtual void update(int voice, const Voice& params) = 0;
  virtual void stop(int voice) = 0;
  // The voice played its clip to the end (never true of a looping one).
  virtual bool finished(int voice) const = 0;
  // Scales everything: 0 while nothing may be heard.
  virtual void setMasterGain(float gain) = 0;
  // A touch or click has happened: a browser lets sound start only inside such a handler.
  virtual void resumeAfterGesture() {}
  // Once a frame: up to `seconds` for getting clips ready (a device may make its clips over
  // the first frames; a loop started on a clip not made yet is heard from when it is).
  virtual void prepare(double seconds) { (void)seconds; }
  // The loudest sample of a clip in full scale; 1 while that is not known.
  virtual float clipPeak(int clip) const {
    (void)clip;
    return 1.0f;
  }
};

}  // namespace railhead
