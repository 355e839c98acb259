#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/media/sound/GameClips.h"
#include "platform/media/sound/Synth.h"

namespace railhead {

using namespace synth;

namespace {

// A short song: a melody over one chord a bar, with a bass line and a soft shaker. It is
// rendered on a circle, so notes ringing past the last bar sound under the first one again.
struct Note {
  float pitch;  // MIDI note
  float beat;   // from the start of the song
  float beats;  // how long it is held
};

struct Song {
  float bpm;
  std::vector<std::vector<float>> chords;  // one per bar, MIDI notes, the root first
  std::vector<Note> melody;
  // The bass plays the bar's root an octave or two down on these beats of every bar, the
  // fifth above it on the beats in `fifths`.
  std::vector<float> roots;
  std::vector<float> fifths;
  bool kick;
};

struct Envelope {
  float attack;
  float decay;    // seconds to fall from the peak towards `sustain`
  float sustain;  // level held until the note is let go
  float release;  // seconds to silence after that
};

// One note of an instrument made of harmonics, with an envelope and a gentle vibrato.
Signal instrumentNote(float hz, float heldSeconds, std::initializer_list<Partial> partials, Envelope env, float vibrato) {
  Signal out = silence(heldSeconds + env.release);
  const size_t held = static_cast<size_t>(samplesFor(heldSeconds));
  const size_t wobbleFrom = static_cast<size_t>(samplesFor(0.15f));
  for (const Partial& p : partials) {
    const double step = hz * p.ratio / kRate;
    if (step >= 0.5) continue;
    if (vibrato <= 0.0f) {
      // A steady partial: a rotating phasor, two multiplications a sample instead of a lookup.
      const double c = std::cos(2.0 * 3.14159265358979323846 * step), sn = std::sin(2.0 * 3.14159265358979323846 * step);
      double re = 1.0, im = 0.0;
      for (float& x : out) {
        x += p.amplitude * static_cast<float>(im);
        double next = re * c - im * sn;
        im = im * c + re * sn;
        re = next;
      }
      continue;
    }
    double turns = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
      out[i] += p.amplitude * sine(turns);
      turns += i >= wobbleFrom ? step * (1.0f + vibrato * sine(5.0 * i / kRate)) : step;
    }
  }
  // The envelope by running products instead of an exponential a sample: music is most of
  // the start-up's work.
  const size_t attack = std::max<size_t>(1, static_cast<size_t>(samplesFor(env.attack)));
  const float decay = std::exp(-1.0f / (env.decay * kRate));
  const float release = std::exp(-4.0f / (env.release * kRate));
  float above = 1.0f - env.sustain;  // the part of the level still decaying towards sustain
  float letGo = 1.0f;
  for (size_t i = 0; i < out.size(); ++i) {
    float level;
    if (i < attack) {
      level = static_cast<float>(i) / attack;
    } else {
      level = env.sustain + above;
      above *= decay;
    }
    if (i >= held) {
      level *= letGo;
      letGo *= release;
    }
    out[i] *= level;
  }
  fade(out, 0.0f, 0.01f);
  return out;
}

// Suspends after each note and each pass over the whole song: no slice takes more than a
// millisecond or two, even on a phone.
ClipJob render(std::string name, Song song) {
  const float beat = 60.0f / song.bpm;
  const int bars = static_cast<int>(song.chords.size());
  Signal out = silence(bars * 4 * beat);
  auto at = [&](float beats) { return samplesFor(beats * beat); };

  Signal pads = silence(bars * 4 * beat);
  std::map<float, Signal> padNotes;  // chords share notes: each one is made once
  for (int bar = 0; bar < bars; ++bar) {
    for (float pitch : song.chords[bar]) {
      auto made = padNotes.find(pitch);
      if (made == padNotes.end()) {
        Signal both;
        for (float detune : {0.998f, 1.002f}) {
          Signal n = instrumentNote(noteHz(pitch) * detune, 4 * beat, {{1.0f, 1.0f}, {2.0f, 0.35f}, {3.0f, 0.15f}, {4.0f, 0.07f}},
                                    {0.25f, 1.0f, 0.8f, 0.6f}, 0.0f);
          if (both.empty()) both = std::move(n);
          else mix(both, n, 0);
        }
        made = padNotes.emplace(pitch, std::move(both)).first;
        co_await ClipJob::Slice{};
      }
      mix(pads, made->second, at(bar * 4.0f), 1.0f, true);
    }
  }
  lowPass(pads, 1400.0f, true);
  co_await ClipJob::Slice{};
  normalise(pads, 1.0f);
  mix(out, pads, 0, 0.3f);
  co_await ClipJob::Slice{};

  Signal bass = silence(bars * 4 * beat);
  for (int bar = 0; bar < bars; ++bar) {
    float root = song.chords[bar][0];
    while (root >= 48.0f) root -= 12.0f;
    auto play = [&](float pitch, float onBeat) {
      Signal n = instrumentNote(noteHz(pitch), beat * 0.9f, {{1.0f, 1.0f}, {2.0f, 0.35f}, {3.0f, 0.1f}},
                                {0.006f, 0.35f, 0.3f, 0.12f}, 0.0f);
      mix(bass, n, at(bar * 4.0f + onBeat), 1.0f, true);
    };
    for (float b : song.roots) play(root, b);
    for (float b : song.fifths) play(root + 7.0f, b);
    co_await ClipJob::Slice{};
  }
  normalise(bass, 1.0f);
  mix(out, bass, 0, 0.45f);

  Signal lead = silence(bars * 4 * beat);
  for (const Note& n : song.melody) {
    Signal s = instrumentNote(noteHz(n.pitch), n.beats * beat * 0.92f, {{1.0f, 1.0f}, {2.0f, 0.2f}, {3.0f, 0.11f}, {5.0f, 0.04f}},
                              {0.012f, 0.25f, 0.65f, 0.25f}, 0.003f);
    mix(lead, s, at(n.beat), 1.0f, true);
    co_await ClipJob::Slice{};
  }
  lowPass(lead, 3500.0f, true);
  co_await ClipJob::Slice{};
  normalise(lead, 1.0f);
  mix(out, lead, 0, 0.5f);
  co_await ClipJob::Slice{};

  Signal rhythm = silence(bars * 4 * beat);
  for (int eighth = 0; eighth < bars * 8; ++eighth) {
    Signal shake = noise(0.05f, 900 + eighth, 0.012f);
    mix(rhythm, shake, at(eighth * 0.5f), eighth % 2 ? 1.0f : 0.5f, true);
  }
  co_await ClipJob::Slice{};
  highPass(rhythm, 6000.0f, true);
  normalise(rhythm, 1.0f);
  mix(out, rhythm, 0, 0.08f);
  co_await ClipJob::Slice{};
  if (song.kick) {
    Signal kick = thump(0.25f, 50.0f, 60.0f, 0.02f, 0.06f);
    for (int b = 0; b < bars * 4; b += 2) mix(out, kick, at(static_cast<float>(b)), 0.3f, true);
  }

  removeDc(out);
  co_await ClipJob::Slice{};
  normalise(out, 0.7f);
  co_return toClip(name, out, true);
}

// Unhurried, in C: the menu is where players linger.
Song menuSong() {
  Song s;
  s.bpm = 92.0f;
  s.chords = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {60, 64, 67}, {52, 55, 59}, {53, 57, 60}, {55, 59, 62}};
  s.melody = {{76, 0, 1.5f},  {74, 1.5f, 0.5f}, {72, 2, 1},     {67, 3, 1},     {69, 4, 1},     {72, 5, 1},
              {76, 6, 1.5f},  {74, 7.5f, 0.5f}, {72, 8, 1.5f},  {69, 9.5f, 0.5f}, {65, 10, 1},  {69, 11, 1},
              {67, 12, 1.5f}, {71, 13.5f, 0.5f}, {74, 14, 2},   {76, 16, 1},    {79, 17, 1},    {76, 18, 1},
              {72, 19, 1},    {71, 20, 1.5f},   {72, 21.5f, 0.5f}, {71, 22, 1}, {67, 23, 1},    {69, 24, 1},
              {72, 25, 1},    {77, 26, 1.5f},   {76, 27.5f, 0.5f}, {74, 28, 2}, {67, 30, 1},    {71, 31, 1}};
  s.roots = {0.0f, 2.0f};
  s.fifths = {1.5f, 3.0f};
  s.kick = false;
  return s;
}

// Livelier, in G, with a train's beat under it: for the levels.
Song levelSong() {
  Song s;
  s.bpm = 112.0f;
  s.chords = {{67, 71, 74}, {62, 66, 69}, {64, 67, 71}, {60, 64, 67}, {67, 71, 74}, {62, 66, 69}, {60, 64, 67}, {62, 66, 69}};
  s.melody = {{67, 0, 0.5f},  {71, 0.5f, 0.5f}, {74, 1, 1},      {71, 2, 0.5f},     {74, 2.5f, 0.5f}, {79, 3, 1},
              {78, 4, 1.5f},  {76, 5.5f, 0.5f}, {74, 6, 1},      {69, 7, 1},        {71, 8, 0.5f},    {74, 8.5f, 0.5f},
              {76, 9, 1},     {74, 10, 0.5f},   {71, 10.5f, 0.5f}, {67, 11, 1},     {72, 12, 1.5f},   {71, 13.5f, 0.5f},
              {69, 14, 2},    {74, 16, 0.5f},   {74, 16.5f, 0.5f}, {79, 17, 1},     {78, 18, 0.5f},   {76, 18.5f, 0.5f},
              {74, 19, 1},    {69, 20, 1},      {74, 21, 1},     {78, 22, 1.5f},    {76, 23.5f, 0.5f}, {76, 24, 1},
              {72, 25, 1},    {69, 26, 0.5f},   {72, 26.5f, 0.5f}, {76, 27, 1},     {74, 28, 2},      {66, 30, 1},
              {69, 31, 1}};
  s.roots = {0.0f, 1.0f, 2.0f, 3.0f};
  s.fifths = {1.5f, 3.5f};
  s.kick = true;
  return s;
}

ClipJob menuTheme() { return render("menu_theme", menuSong()); }
ClipJob levelTheme() { return render("level_theme", levelSong()); }

}  // namespace

std::vector<ClipRecipe> musicClips() { return {{"menu_theme", menuTheme}, {"level_theme", levelTheme}}; }

}  // namespace railhead
