#include "platform/media/sound/GameClips.h"
#include "platform/media/sound/Synth.h"

namespace railhead {

using namespace synth;

namespace {

constexpr float kPeak = 0.8f;

SoundClip finished(const std::string& name, Signal s, float fadeIn, float fadeOut) {
  removeDc(s);
  fade(s, fadeIn, fadeOut);
  normalise(s, kPeak);
  return toClip(name, s, false);
}

SoundClip crossingBell() {
  // The electric bell of a level crossing: two bright strokes a second for as long as the
  // barriers are down, each stroke's ring carried round into the next lap.
  constexpr float kLap = 1.0f;
  Signal s = silence(kLap);
  for (int i = 0; i < 2; ++i) {
    Signal stroke = tone(930.0f, 1.2f, {{1.0f, 1.0f, 0.3f}, {2.01f, 0.5f, 0.18f}, {2.92f, 0.35f, 0.12f}, {4.13f, 0.2f, 0.08f}}, 0.001f);
    mix(s, stroke, samplesFor(i * kLap / 2), 1.0f, true);
  }
  removeDc(s);
  normalise(s, kPeak);
  return toClip("crossing_bell", s, true);
}

SoundClip stationChime() {
  // Three falling notes before an announcement.
  Signal s = silence(2.6f);
  const float notes[] = {76, 72, 67};  // E5 C5 G4
  for (int i = 0; i < 3; ++i) {
    Signal n = tone(noteHz(notes[i]), 1.7f, {{1.0f, 1.0f, 0.6f}, {2.0f, 0.25f, 0.3f}, {3.0f, 0.12f, 0.15f}, {4.02f, 0.05f, 0.1f}}, 0.004f);
    mix(s, n, samplesFor(0.45f * i));
  }
  return finished("station_chime", s, 0.002f, 0.3f);
}

// A mechanical tick: a short hard noise burst on a small body.
Signal tick(float bodyHz, float brightHz, uint32_t seed) {
  Signal s = tone(bodyHz, 0.05f, {{1.0f, 1.0f, 0.012f}}, 0.0005f);
  Signal hit = noise(0.02f, seed, 0.003f);
  bandPass(hit, brightHz, 1.5f);
  mix(s, hit, 0, 2.0f);
  return s;
}

SoundClip junctionClick() {
  // The points move over and lock: two clicks close together.
  Signal s = silence(0.15f);
  mix(s, tick(180.0f, 2500.0f, 61), 0);
  mix(s, tick(150.0f, 2000.0f, 62), samplesFor(0.035f), 0.8f);
  return finished("junction_click", s, 0.0005f, 0.02f);
}

SoundClip signalClick() {
  Signal s = silence(0.12f);
  mix(s, tick(900.0f, 4000.0f, 71), 0);
  return finished("signal_click", s, 0.0005f, 0.02f);
}

SoundClip uiClick() {
  Signal s = tone(1600.0f, 0.06f, {{1.0f, 1.0f, 0.008f}, {2.4f, 0.3f, 0.004f}}, 0.0008f);
  return finished("ui_click", s, 0.0008f, 0.01f);
}

SoundClip starPop() {
  // A star arriving: a soft pop under two quick rising bell notes.
  Signal s = silence(0.7f);
  Signal pop = tone(420.0f, 0.08f, {{1.0f, 1.0f, 0.02f}}, 0.001f);
  mix(s, pop, 0, 0.6f);
  const float notes[] = {84, 91};  // C6 G6
  for (int i = 0; i < 2; ++i) {
    Signal n = tone(noteHz(notes[i]), 0.55f, {{1.0f, 1.0f, 0.22f}, {2.0f, 0.3f, 0.1f}, {3.0f, 0.1f, 0.05f}}, 0.002f);
    mix(s, n, samplesFor(0.02f + 0.07f * i), 0.7f);
  }
  return finished("star_pop", s, 0.001f, 0.08f);
}

}  // namespace

std::vector<ClipRecipe> lineClips() {
  return {{"crossing_bell", inOneSlice<crossingBell>}, {"station_chime", inOneSlice<stationChime>},
          {"junction_click", inOneSlice<junctionClick>}, {"signal_click", inOneSlice<signalClick>},
          {"ui_click", inOneSlice<uiClick>}, {"star_pop", inOneSlice<starPop>}};
}

}  // namespace railhead
