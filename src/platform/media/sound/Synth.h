#pragma once
// The few building blocks the game's sounds are made of: tones from partials, seeded noise,
// simple filters and envelopes. Everything works on float signals at SoundClip::kSampleRate.
//
// A looping sound is built "on a circle": whatever rings past its end is added back at its
// start, and filters settle over one lap before the kept lap, so the loop point has no seam.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/media/sound/SoundClip.h"

namespace railhead::synth {

using Signal = std::vector<float>;

constexpr float kRate = static_cast<float>(SoundClip::kSampleRate);

int samplesFor(float seconds);
Signal silence(float seconds);

constexpr int kSineTableSize = 4096;
// One lap of the sine in kSineTableSize steps, and the first value again at the end.
const float* sineTable();

// sin(2 pi turns) for turns >= 0, from the table: cheap enough for minutes of music at start-up.
inline float sine(double turns) {
  static const float* table = sineTable();
  double pos = (turns - static_cast<double>(static_cast<int64_t>(turns))) * kSineTableSize;
  int i = static_cast<int>(pos);
  float t = static_cast<float>(pos - i);
  return table[i] + (table[i + 1] - table[i]) * t;
}

// Seeded white noise in -1..1: the same sounds on every start and in every test.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 1u) {}
  float next();

 private:
  uint32_t state_;
};

// One partial of a tone: frequency as a multiple of the fundamental, amplitude, and the
// seconds it takes to fall to about a third (0: it does not decay).
struct Partial {
  float ratio = 1.0f;
  float amplitude = 1.0f;
  float decay = 0.0f;
};

// A tone of `seconds` at `hz` made of partials, with a short attack.
Signal tone(float hz, float seconds, std::initializer_list<Partial> partials, float attack = 0.005f);
// A low thump of `seconds`: a sine that starts at `hz` + `dropHz` and sinks to `hz`, the drop
// dying with `dropSeconds` while the level dies with `decay` seconds (a kick drum, a boom).
Signal thump(float seconds, float hz, float dropHz, float dropSeconds, float decay);
// Noise of `seconds` falling away with `decay` seconds (0: steady).
Signal noise(float seconds, uint32_t seed, float decay = 0.0f);

// Adds `part` times `gain` into `out` from sample `at`; what runs past the end wraps to the
// start when `wrap`, and is dropped otherwise.
void mix(Signal& out, const Signal& part, int at, float gain = 1.0f, bool wrap = false);

// One-pole filters; `loop` treats the signal as a circle (see above).
void lowPass(Signal& s, float cutoffHz, bool loop = false);
void highPass(Signal& s, float cutoffHz, bool loop = false);
// A resonant band around `centreHz` (q about 1..10).
void bandPass(Signal& s, float centreHz, float q, bool loop = false);

// Raised-cosine fades at both ends: no click where a sound starts or stops.
void fade(Signal& s, float inSeconds, float outSeconds);
void removeDc(Signal& s);
// Scales so that the loudest sample is `peak` (below 1: full scale is never reached).
void normalise(Signal& s, float peak);

SoundClip toClip(const std::string& name, const Signal& s, bool loops);

// Equal-tempered pitch of a MIDI note number (69 = A 440 Hz).
float noteHz(float midiNote);

}  // namespace railhead::synth
