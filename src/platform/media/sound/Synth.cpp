/*
 * Builds sounds as float signals: the generators return new buffers of a length set by samplesFor,
 * and the mixer, filters and level functions then change a buffer in place. Samples may pass full
 * scale along the way, so levels are settled with normalise before toClip rounds them to 16 bits.
 */
#include "platform/media/sound/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace railhead::synth {

namespace {
constexpr double kPi = 3.14159265358979323846;
// The filter's pass over `s`; with `loop` a first lap only settles its state.
template <class Step>
void run(Signal& s, bool loop, Step step) {
  // This lap reads copies, so the samples stay as they were. The filters' lambdas hold their state
  // by reference, which is how it carries over into the second lap.
  if (loop)
    for (float x : s) step(x);
  for (float& x : s) x = step(x);
}
}  // namespace

// Rounds to the nearest sample, so 0.003 s (66.15 samples) gives 66; a negative time gives 0.
int samplesFor(float seconds) { return std::max(0, static_cast<int>(std::lround(seconds * kRate))); }

Signal silence(float seconds) { return Signal(static_cast<size_t>(samplesFor(seconds)), 0.0f); }

const float* sineTable() {
  static const auto table = [] {
    // The extra entry lets sine() read table[i + 1] at i = 4095 without wrapping.
    std::array<float, kSineTableSize + 1> t{};
    for (int i = 0; i <= kSineTableSize; ++i) t[i] = static_cast<float>(std::sin(2.0 * kPi * i / kSineTableSize));
    return t;
  }();
  return table.data();
}

float Noise::next() {
  // xorshift32: fast, seeded, and the same on every platform.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // A nonzero state never becomes 0 under these shifts, so the sequence can't get stuck. The
  // division maps 1..2^32-1 onto about -1..1, with 2^31 landing on 0.
  return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

Signal tone(float hz, float seconds, std::initializer_list<Partial> partials, float attack) {
  Signal out = silence(seconds);
  for (const Partial& p : partials) {
    double step = hz * p.ratio / kRate;
    // A partial at 12000 Hz would step 0.544 turns per sample and be heard folded back at 10050
    // Hz.
    if (step >= 0.5) continue;  // above what the sample rate can carry
    double turns = 0.0;
    // The factor per sample that leaves 1/e of the level after `decay` seconds: for 0.5 s, 11025
    // multiplications bring 1 down to about 0.37.
    float fall = p.decay > 0.0f ? std::exp(-1.0f / (p.decay * kRate)) : 1.0f;
    float level = p.amplitude;
    for (float& x : out) {
      x += level * sine(turns);
      turns += step;
      level *= fall;
    }
  }
  fade(out, attack, 0.0f);
  return out;
}

Signal thump(float seconds, float hz, float dropHz, float dropSeconds, float decay) {
  Signal out = silence(seconds);
  double turns = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    out[i] = sine(turns) * std::exp(-t / decay);
    // The phase is summed step by step because the pitch changes; multiplying the current pitch by
    // t would bend the frequency wrongly.
    turns += (hz + dropHz * std::exp(-t / dropSeconds)) / kRate;
  }
  return out;
}

Signal noise(float seconds, uint32_t seed, float decay) {
  Signal out = silence(seconds);
  Noise n(seed);
  float fall = decay > 0.0f ? std::exp(-1.0f / (decay * kRate)) : 1.0f;
  float level = 1.0f;
  for (float& x : out) {
    x = level * n.next();
    level *= fall;
  }
  return out;
}

void mix(Signal& out, const Signal& part, int at, float gain, bool wrap) {
  if (out.empty()) return;
  const int size = static_cast<int>(out.size());
  for (size_t i = 0; i < part.size(); ++i) {
    int j = at + static_cast<int>(i);
    if (j >= size || j < 0) {
      if (!wrap) continue;
      // The second modulo handles negative positions: with size 10, j = -3 gives 7 and j = 23
      // gives 3. A part longer than the buffer goes round more than once.
      j = ((j % size) + size) % size;
    }
    out[static_cast<size_t>(j)] += gain * part[i];
  }
}

void lowPass(Signal& s, float cutoffHz, bool loop) {
  // The share of the gap to the input closed per sample; a cutoff of 350 Hz gives about 0.095.
  float a = 1.0f - std::exp(static_cast<float>(-2.0 * kPi * cutoffHz / kRate));
  float y = 0.0f;
  run(s, loop, [&](float x) { return y += a * (x - y); });
}

void highPass(Signal& s, float cutoffHz, bool loop) {
  float a = 1.0f - std::exp(static_cast<float>(-2.0 * kPi * cutoffHz / kRate));
  float low = 0.0f;
  run(s, loop, [&](float x) {
    low += a * (x - low);
    // What the low-pass follows is taken away, leaving the faster changes.
    return x - low;
  });
}

void bandPass(Signal& s, float centreHz, float q, bool loop) {
  // The constant-peak band-pass biquad.
  double w = 2.0 * kPi * centreHz / kRate;
  double alpha = std::sin(w) / (2.0 * q);
  double a0 = 1.0 + alpha;
  // The x1 coefficient of this filter is zero, so x1 serves only to delay the input into x2.
  float b0 = static_cast<float>(alpha / a0), b2 = -b0;
  float a1 = static_cast<float>(-2.0 * std::cos(w) / a0), a2 = static_cast<float>((1.0 - alpha) / a0);
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  run(s, loop, [&](float x) {
    float y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  });
}

void fade(Signal& s, float inSeconds, float outSeconds) {
  const size_t n = s.size();
  size_t in = std::min(n, static_cast<size_t>(samplesFor(inSeconds)));
  size_t out = std::min(n, static_cast<size_t>(samplesFor(outSeconds)));
  // The gain is 0 at the first sample and 0.5 halfway. A fade longer than the signal is squeezed
  // into its length, and where the two fades overlap their gains multiply.
  for (size_t i = 0; i < in; ++i) s[i] *= 0.5f - 0.5f * std::cos(static_cast<float>(kPi * i / in));
  for (size_t i = 0; i < out; ++i) s[n - 1 - i] *= 0.5f - 0.5f * std::cos(static_cast<float>(kPi * i / out));
}

// Belongs before fade, since shifting the signal afterwards would lift its silent ends off zero.
void removeDc(Signal& s) {
  if (s.empty()) return;
  double sum = 0.0;
  for (float x : s) sum += x;
  float mean = static_cast<float>(sum / static_cast<double>(s.size()));
  for (float& x : s) x -= mean;
}

void normalise(Signal& s, float peak) {
  float loudest = 0.0f;
  for (float x : s) loudest = std::max(loudest, std::fabs(x));
  // Silence has no level to scale, and dividing by it would fill the signal with NaN.
  if (loudest <= 0.0f) return;
  float g = peak / loudest;
  for (float& x : s) x *= g;
}

SoundClip toClip(const std::string& name, const Signal& s, bool loops) {
  SoundClip clip;
  clip.name = name;
  clip.loops = loops;
  clip.samples.reserve(s.size());
  // Clamping comes first because 1.2 would scale to 39320, which an int16_t can't hold; it becomes
  // 32767 instead.
  for (float x : s) clip.samples.push_back(static_cast<int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f)));
  return clip;
}

// Twelve notes double the frequency, so 81 gives 880 Hz; fractions give pitches between the keys.
float noteHz(float midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69.0f) / 12.0f); }

}  // namespace railhead::synth
