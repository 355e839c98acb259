#pragma once
#include <string>
#include <vector>

#include "platform/media/AudioOutput.h"

namespace railhead {

class AudioSource;
class Scene;

// Decides what the device's voices play. A source that starts takes a free voice, or the
// voice of the quietest sound when all are busy; a source that stops fades out over a few
// hundredths of a second instead of being cut. Each frame every voice follows its source's
// volume, pitch and place, attenuated by its distance from the listener. Nothing here
// allocates once the mixer is made: the per-frame path only walks a fixed array.
class AudioMixer {
 public:
  // Where the sound is heard from (the live audio listener's object).
  struct Ears {
    Vec3 position = Vec3(0.0f);
    Vec3 right = Vec3(1, 0, 0), up = Vec3(0, 1, 0), forward = Vec3(0, 0, 1);
  };

  static constexpr float kReleaseSeconds = 0.04f;
  static constexpr float kMasterFadeSeconds = 0.05f;
  // The limiter: the loudest the voices could add up to in either speaker (each one's gain
  // times its clip's peak times its share in that speaker, as if every peak met) is held under
  // kCeiling of full scale, so that a crash over the horn, the bell and the engines never
  // clips, on any device. It comes down at
  // once when a sound starts and back up over kLimiterRecoverySeconds, slowly enough not to be
  // heard pumping. Peaks seldom meet, so what is heard stays well under the ceiling.
  static constexpr float kCeiling = 0.98f;
  static constexpr float kLimiterRecoverySeconds = 0.5f;

  explicit AudioMixer(AudioOutput& output);

  // `open`: something may be heard now. While it is not, a one-shot sound is dropped (it
  // would be heard late, or in a burst, once the gate opens); a looping one takes its voice
  // and reaches the device only once the gate opens (a browser would otherwise be handed
  // sound before the player's first touch).
  void play(const AudioSource& source, const Ears& ears, bool open);
  void stop(const AudioSource& source);
  // Lets go of every voice of a scene that is ending.
  void forget(const Scene& scene);
  // Once a frame: voices follow their sources; the master gain moves towards open or shut.
  void update(const Ears& ears, bool open, float realDelta);

  // The player's music and sound volumes, 0 to 1 (sources flagged music take the first): faders
  // after the limiter, which holds the mix under the ceiling as at full volume, so half the
  // volume is half the amplitude of what full volume plays. Voices follow within the frame.
  void setVolumes(float music, float sound);

  // For tests and diagnostics.
  int busyVoices() const;
  const AudioSource* sourceOn(int voice) const { return voices_[static_cast<size_t>(voice)].source; }
  float masterGain() const { return master_; }
  float limiterGain() const { return limiter_; }

  // 1 inside `minDistance`, falling as minDistance / distance, and to 0 over the last fifth
  // before `maxDistance` so that a sound leaving the range fades instead of stopping dead.
  static float attenuation(float distance, float minDistance, float maxDistance);
  // The largest share of a voice that one of two speakers gets at `position` (from the
  // listener, x right, z ahead) under equal-power panning, the devices' rule: 0.71 ahead,
  // above or behind, 1 hard to one side. Height is ignored, as the browser's panner does.
  static float loudestSpeaker(const Vec3& position);

 private:
  struct Voice {
    const AudioSource* source = nullptr;  // null once released
    bool busy = false;
    bool loop = false;
    bool started = false;  // handed to the device (a loop asked for in silence waits)
    bool starting = false;  // to be handed over at the end of this update
    int clip = -1;
    float gain = 0.0f;  // as last sent, before the master gain
    float release = 1.0f;  // 1 while playing, falling to 0 after a stop
    AudioOutput::Voice params;  // before the player's volume
    bool music = false;
  };

  AudioOutput::Voice paramsFor(const AudioSource& source, const Ears& ears) const;
  // What the device is told for a voice: its parameters at the player's volume.
  AudioOutput::Voice heard(const Voice& v) const;
  int voiceFor(const AudioSource& source) const;
  int freeOrQuietest() const;
  void warnUnknownClip(const std::string& clip);
  // The loudest the started voices could add up to, before the master gain.
  float worstPeak() const;
  void sendMaster();

  AudioOutput& output_;
  std::vector<Voice> voices_;
  std::vector<std::string> warnedClips_;
  float master_ = 0.0f;
  float musicVolume_ = 1.0f, soundVolume_ = 1.0f;
  float limiter_ = 1.0f;
  float sentMaster_ = 0.0f;
};

}  // namespace railhead
