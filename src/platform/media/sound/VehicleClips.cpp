#include <cmath>

#include "platform/media/sound/GameClips.h"
#include "platform/media/sound/Synth.h"

namespace railhead {

using namespace synth;

namespace {

constexpr float kPeak = 0.8f;  // headroom: several sounds at once stay below full scale

SoundClip finished(const std::string& name, Signal s, float fadeIn, float fadeOut) {
  removeDc(s);
  fade(s, fadeIn, fadeOut);
  normalise(s, kPeak);
  return toClip(name, s, false);
}

SoundClip finishedLoop(const std::string& name, Signal s) {
  removeDc(s);
  normalise(s, kPeak);
  return toClip(name, s, true);
}

// A reed horn's note: a buzzy stack of harmonics that sags in at the start as the air comes up.
Signal hornNote(float hz, float seconds) {
  Signal out = silence(seconds);
  double turns[8] = {};
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    float f = hz * (1.0f - 0.04f * std::exp(-t / 0.05f));
    float x = 0.0f;
    for (int k = 1; k <= 8; ++k) {
      x += sine(turns[k - 1]) / static_cast<float>(k);
      turns[k - 1] += f * k / kRate;
    }
    out[i] = x;
  }
  return out;
}

SoundClip horn() {
  constexpr float kSeconds = 1.6f;
  Signal s = silence(kSeconds);
  mix(s, hornNote(311.1f, kSeconds), 0);
  mix(s, hornNote(392.0f, kSeconds), 0, 0.9f);
  lowPass(s, 2500.0f);
  return finished("horn", s, 0.04f, 0.2f);
}

// A struck bell: inharmonic partials that ring away.
Signal bellStrike(float hz, float seconds, float ring) {
  return tone(hz, seconds,
              {{1.0f, 1.0f, ring}, {2.32f, 0.6f, ring * 0.6f}, {4.25f, 0.35f, ring * 0.35f}, {6.63f, 0.2f, ring * 0.2f}},
              0.002f);
}

SoundClip cabBell() {
  // Two strokes of the clapper per lap; each one's ring runs on into the next lap's start.
  constexpr float kLap = 1.2f;
  Signal s = silence(kLap);
  mix(s, bellStrike(620.0f, 2.4f, 0.5f), 0, 1.0f, true);
  mix(s, bellStrike(620.0f, 2.4f, 0.5f), samplesFor(kLap / 2), 0.9f, true);
  return finishedLoop("bell", s);
}

SoundClip engine() {
  // One second exactly: every frequency below is a whole number of hertz, so each of them
  // completes whole cycles in the lap and the loop point is invisible.
  constexpr float kLap = 1.0f;
  constexpr int kFiring = 25;  // cylinder firings per second at idle
  constexpr int kHarmonics = 24;
  float weight[kHarmonics + 1];  // the exhaust's resonance around 150 Hz, falling with the harmonic
  for (int k = 1; k <= kHarmonics; ++k) {
    float hz = static_cast<float>(kFiring * k);
    float formant = 1.0f + 2.5f * std::exp(-std::pow((hz - 150.0f) / 90.0f, 2.0f));
    weight[k] = formant / static_cast<float>(k);
  }
  Signal s = silence(kLap);
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    float x = 0.0f;
    for (int k = 1; k <= kHarmonics; ++k) x += weight[k] * sine(static_cast<float>(kFiring * k) * t + 0.13 * k * k);
    s[i] = x;
  }
  Signal rumble = noise(kLap, 77);
  lowPass(rumble, 350.0f, true);
  lowPass(rumble, 350.0f, true);
  for (size_t i = 0; i < rumble.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    rumble[i] *= 0.6f + 0.4f * sine(kFiring * t);
  }
  normalise(rumble, 1.0f);
  normalise(s, 1.0f);
  mix(s, rumble, 0, 0.5f);
  lowPass(s, 1800.0f, true);
  return finishedLoop("engine", s);
}

SoundClip roadCar() {
  // A small petrol engine humming along with the road's roar from the tyres under it. Whole
  // hertz over a one-second lap, as for the locomotive, so the loop has no seam.
  constexpr float kLap = 1.0f;
  Signal s = silence(kLap);
  double turns = 0.0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    s[i] = sine(turns) + 0.5f * sine(2.0 * turns + 0.3) + 0.25f * sine(3.0 * turns + 0.7);
    s[i] *= 0.8f + 0.2f * sine(15.0 * t);
    turns += 45.0 / kRate;
  }
  Signal tyres = noise(kLap, 81);
  bandPass(tyres, 700.0f, 0.8f, true);
  normalise(tyres, 1.0f);
  normalise(s, 1.0f);
  mix(s, tyres, 0, 0.6f);
  lowPass(s, 2200.0f, true);
  return finishedLoop("road_car", s);
}

SoundClip brakeHiss() {
  Signal s = noise(1.4f, 11, 0.5f);
  highPass(s, 2000.0f);
  lowPass(s, 7000.0f);
  return finished("brake_hiss", s, 0.02f, 0.3f);
}

SoundClip brakeSqueal() {
  constexpr float kSeconds = 1.6f;
  Signal s = silence(kSeconds);
  double turns = 0.0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    float hz = 2600.0f * (1.0f + 0.006f * sine(6.0 * t));
    s[i] = sine(turns) + 0.3f * sine(2.0 * turns + 0.2);
    turns += hz / kRate;
  }
  Signal grit = noise(kSeconds, 12);
  bandPass(grit, 2600.0f, 4.0f);
  mix(s, grit, 0, 0.6f);
  return finished("brake_squeal", s, 0.15f, 0.4f);
}

// One wheel hitting a rail joint: a dull knock with a short ring of steel.
Signal clack(uint32_t seed) {
  Signal s = tone(95.0f, 0.12f, {{1.0f, 1.0f, 0.035f}, {2.1f, 0.4f, 0.02f}}, 0.001f);
  Signal hit = noise(0.05f, seed, 0.006f);
  lowPass(hit, 3000.0f);
  mix(s, hit, 0, 0.8f);
  mix(s, tone(1800.0f, 0.08f, {{1.0f, 0.15f, 0.02f}}, 0.001f), 0);
  return s;
}

SoundClip railJoint() {
  // Both axles of a bogie, one after the other: "clickety-clack".
  Signal s = silence(0.35f);
  mix(s, clack(21), samplesFor(0.003f));
  mix(s, clack(22), samplesFor(0.115f), 0.85f);
  return finished("rail_joint", s, 0.002f, 0.05f);
}

SoundClip door() {
  Signal s = silence(0.8f);
  Signal air = noise(0.35f, 31, 0.15f);
  bandPass(air, 3200.0f, 1.2f);
  mix(s, air, 0, 0.7f);
  Signal slide = noise(0.45f, 32);
  lowPass(slide, 400.0f);
  fade(slide, 0.1f, 0.05f);
  mix(s, slide, samplesFor(0.1f), 1.6f);
  mix(s, tone(70.0f, 0.2f, {{1.0f, 1.0f, 0.06f}, {3.1f, 0.3f, 0.03f}}, 0.001f), samplesFor(0.56f), 1.2f);
  return finished("door", s, 0.01f, 0.1f);
}

// Steel on steel: a thump and the clang of a heavy casting.
Signal clank(float weight, uint32_t seed) {
  Signal s = tone(60.0f, 0.4f, {{1.0f, 1.0f, 0.1f}}, 0.001f);
  mix(s, tone(420.0f, 0.5f, {{1.0f, 0.5f, 0.12f}, {2.69f, 0.4f, 0.09f}, {4.45f, 0.3f, 0.07f}, {7.02f, 0.2f, 0.05f}}, 0.001f), 0);
  Signal hit = noise(0.06f, seed, 0.01f);
  lowPass(hit, 4000.0f);
  mix(s, hit, 0);
  for (float& x : s) x *= weight;
  return s;
}

SoundClip coupling() {
  Signal s = silence(0.7f);
  mix(s, clank(1.0f, 41), 0);
  mix(s, clank(0.5f, 42), samplesFor(0.09f));
  return finished("coupling", s, 0.001f, 0.1f);
}

SoundClip crash() {
  constexpr float kSeconds = 2.5f;
  Signal s = silence(kSeconds);
  // The boom, sinking as it goes.
  Signal boom = thump(1.2f, 38.0f, 30.0f, 0.15f, 0.35f);
  mix(s, boom, 0, 1.2f);
  Signal roar = noise(kSeconds, 51, 0.5f);
  lowPass(roar, 1400.0f);
  mix(s, roar, 0, 1.0f);
  const float clangs[] = {0.0f, 0.16f, 0.42f, 0.7f};
  for (int i = 0; i < 4; ++i) mix(s, clank(1.0f - 0.2f * i, 52 + i), samplesFor(clangs[i]), 0.8f);
  // Debris settling: small knocks further and further apart.
  Noise when(59);
  float t = 0.5f;
  for (int i = 0; i < 14; ++i) {
    t += 0.05f + 0.12f * (when.next() + 1.0f) * (1.0f + i * 0.1f);
    if (t > kSeconds - 0.2f) break;
    mix(s, clack(60 + i), samplesFor(t), 0.3f * (1.0f - t / kSeconds));
  }
  return finished("crash", s, 0.002f, 0.4f);
}

}  // namespace

std::vector<ClipRecipe> vehicleClips() {
  return {{"horn", inOneSlice<horn>},           {"bell", inOneSlice<cabBell>},
          {"engine", inOneSlice<engine>},       {"brake_hiss", inOneSlice<brakeHiss>},
          {"brake_squeal", inOneSlice<brakeSqueal>}, {"rail_joint", inOneSlice<railJoint>},
          {"door", inOneSlice<door>},           {"coupling", inOneSlice<coupling>},
          {"crash", inOneSlice<crash>},         {"road_car", inOneSlice<roadCar>}};
}

}  // namespace railhead
