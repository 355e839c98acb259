#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace railhead {

// Plays a named sound clip. What is played goes to the audio system (platform/media/AudioSystem.h),
// which passes it to the host's sound device; without one a source only keeps its state.
class AudioSource final : public Component {
 public:
  std::string clip;
  bool loop = false;
  float volume = 1.0f;
  // Music follows the player's music volume; every other sound the sound volume.
  bool music = false;
  // Starts playing each time the component becomes live (music, ambient loops).
  bool playOnAwake = false;
  // The clip's length in real seconds; a clip that does not loop stops playing after it
  // (0: plays until stopped).
  float length = 0.0f;
  // Playback rate: 2 plays an octave higher and twice as fast (an engine revving up).
  float pitch = 1.0f;
  // A sound in the world, placed and attenuated by its distance from the listener: full
  // inside minDistance, fading out towards maxDistance (metres). Music and the interface's
  // sounds are not spatial.
  bool spatial = false;
  float minDistance = 10.0f;
  float maxDistance = 250.0f;

  void play();
  void stop();
  bool isPlaying() const;
  // Playing and heard: an enabled audio listener is live in the scene.
  bool isAudible() const;

  void onEnable() override;
  void onDisable() override;

 private:
  bool playing_ = false;
  double startedAt_ = 0.0;  // unscaled time
};

}  // namespace railhead
