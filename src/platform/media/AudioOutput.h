#pragma once
#include <string>

namespace railhead {

class AudioSource;

// The host's sound device (the window's and the browser's audio). Headless runs have none;
// the audio system then only records what would have played.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Starts (or restarts) the source's clip at its volume and loop setting.
  virtual void play(const AudioSource& source) = 0;
  virtual void stop(const AudioSource& source) = 0;
  // Everything is heard or nothing is: this follows the scene's audio listeners. A device
  // starts silent, until the end of the first frame with a live listener.
  virtual void setListening(bool on) = 0;
};

}  // namespace railhead
