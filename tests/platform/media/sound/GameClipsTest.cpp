/*
 * Measures the game's generated sound clips sample by sample instead of comparing them with stored
 * audio. The full set is made once and shared by the tests, which read it without changing it. One
 * test holds each clip to its expected length, level and looping, another looks for a jump where a
 * loop wraps round, and the last compares the strength of single frequencies in the horn.
 */
#include "platform/media/sound/GameClips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace railhead {
namespace {

// The static is filled on the first call and kept for the rest of the run, so references into it
// stay valid between tests.
const std::vector<SoundClip>& clips() {
  static const std::vector<SoundClip> all = makeGameClips();
  return all;
}

const SoundClip& clip(const std::string& name) {
  for (const SoundClip& c : clips())
    if (c.name == name) return c;
  throw std::runtime_error("no clip " + name);
}

// Scales 16-bit samples to the range from -1 up to just under 1: 16384 becomes 0.5.
float at(const SoundClip& c, size_t i) { return c.samples[i] / 32768.0f; }

// The strength of one frequency in part of a clip (Goertzel).
double power(const SoundClip& c, float hz, float from, float to) {
  // Seconds become sample indexes, with b exclusive. The window must be non-empty and lie inside
  // the clip, since samples are read without a bounds check.
  size_t a = static_cast<size_t>(from * SoundClip::kSampleRate), b = static_cast<size_t>(to * SoundClip::kSampleRate);
  double w = 2.0 * M_PI * hz / SoundClip::kSampleRate, k = 2.0 * std::cos(w), s1 = 0, s2 = 0;
  for (size_t i = a; i < b; ++i) {
    double s0 = at(c, i) + k * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  // For a steady tone this still grows with the window's length, so compare only results taken
  // over equal windows.
  return (s1 * s1 + s2 * s2 - k * s1 * s2) / double(b - a);
}

TEST(GameClips, EveryClipHasItsLengthHeadroomNoOffsetAndCleanEnds) {
  // name: shortest and longest seconds, whether it loops
  struct Expect {
    float shortest, longest;
    bool loops;
  };
  const std::map<std::string, Expect> expected = {
      {"horn", {1.2f, 2.5f, false}},          {"bell", {0.5f, 3, true}},           {"engine", {0.5f, 3, true}},
      {"brake_hiss", {0.5f, 3, false}},       {"brake_squeal", {0.5f, 3, false}},  {"rail_joint", {0.1f, 0.6f, false}},
      {"door", {0.3f, 1.5f, false}},          {"coupling", {0.2f, 1.5f, false}},   {"crash", {1, 4, false}},
      {"crossing_bell", {0.5f, 3, true}},     {"station_chime", {1, 4, false}},    {"junction_click", {0.05f, 0.4f, false}},
      {"signal_click", {0.05f, 0.4f, false}}, {"ui_click", {0.02f, 0.2f, false}},  {"menu_theme", {12, 40, true}},
      {"level_theme", {12, 40, true}},        {"road_car", {0.5f, 3, true}},       {"star_pop", {0.3f, 1, false}},
  };
  // The loop below visits only clips that exist, so this count is what notices a missing one.
  ASSERT_EQ(clips().size(), expected.size());
  // A device knows a clip by its recipe's name long before the clip is made.
  const std::vector<ClipRecipe> recipes = gameClipRecipes();
  ASSERT_EQ(recipes.size(), clips().size());
  for (size_t i = 0; i < recipes.size(); ++i) EXPECT_EQ(recipes[i].name, clips()[i].name);
  for (const SoundClip& c : clips()) {
    SCOPED_TRACE(c.name);
    auto e = expected.find(c.name);
    ASSERT_NE(e, expected.end());
    EXPECT_EQ(c.loops, e->second.loops);
    EXPECT_GE(c.seconds(), e->second.shortest);
    EXPECT_LE(c.seconds(), e->second.longest);
    float peak = 0.0f;
    double sum = 0.0;
    for (size_t i = 0; i < c.samples.size(); ++i) {
      peak = std::max(peak, std::fabs(at(c, i)));
      sum += at(c, i);
    }
    EXPECT_LT(peak, 0.9f) << "room for a few sounds at once";
    EXPECT_GT(peak, 0.3f) << "near silent";
    EXPECT_LT(std::fabs(sum / c.samples.size()), 0.002) << "offset from zero";
    // Looping clips may start and end away from zero; their join is measured in the next test.
    if (!c.loops) {
      EXPECT_LT(std::fabs(at(c, 0)), 0.01f) << "clicks as it starts";
      EXPECT_LT(std::fabs(at(c, c.samples.size() - 1)), 0.01f) << "clicks as it ends";
    }
  }
}

TEST(GameClips, LoopsRunOnFromTheirLastSampleIntoTheirFirst) {
  for (const SoundClip& c : clips()) {
    if (!c.loops) continue;
    SCOPED_TRACE(c.name);
    // The step across the loop point against the steps inside the clip: a seam is a step
    // far larger than the sound's own.
    double steps = 0.0;
    for (size_t i = 1; i < c.samples.size(); ++i) steps += std::fabs(at(c, i) - at(c, i - 1));
    double typical = steps / (c.samples.size() - 1);
    double seam = std::fabs(at(c, 0) - at(c, c.samples.size() - 1));
    // With a typical step of 0.01 the seam may reach 0.031. The small constant keeps very quiet
    // clips from failing on rounding.
    EXPECT_LT(seam, 3.0 * typical + 1e-3);
  }
}

TEST(GameClips, TheHornSoundsItsTwoNotes) {
  const SoundClip& horn = clip("horn");
  for (float note : {311.1f, 392.0f}) {
    // These lie below, between and above the two notes. Twenty times the power is about 4.5 times
    // the amplitude.
    for (float between : {250.0f, 350.0f, 450.0f})
      EXPECT_GT(power(horn, note, 0.3f, 1.2f), 20.0 * power(horn, between, 0.3f, 1.2f)) << note << " against " << between;
  }
}

}  // namespace
}  // namespace railhead
