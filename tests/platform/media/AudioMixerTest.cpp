#include "platform/base/Callable.h"
#include "platform/media/AudioMixer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "platform/media/AudioListener.h"
#include "platform/media/AudioSource.h"
#include "platform/media/AudioSystem.h"
#include "support/EngineFixture.h"
#include "support/RecordingAudioOutput.h"

// Counts the allocations made while `gCounting` is on (the whole test program shares these).
namespace {
bool gCounting = false;
// Nothing resets this count, so a second test that uses it must start by setting it to zero.
int gAllocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  if (gCounting) ++gAllocations;
  // malloc may return null for a size of 0, which would be taken for running out of memory, so at
  // least one byte is requested.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Every form of new comes from the same heap as the deletes below, or the sanitizers see a
// buffer from the standard nothrow new (std::stable_sort's) freed by our delete.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (gCounting) ++gAllocations;
  // This form reports failure by returning null, where the one above throws.
  return std::malloc(size ? size : 1);
}
// The array forms pass through the single-object ones, so each allocation is counted once.
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
// GCC takes these for frees of memory from the standard new; they pair with the new above.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace railhead {
namespace {

// The members are public because the gate lambdas reach them through a Mixer&, which protected
// access from a derived test class would not allow.
class Mixer : public ::testing::Test, public testing::EngineFixture {
 public:
  Mixer() { engine.addSystem(audio); }
  ~Mixer() override { engine.removeSystem(audio); }

  // Returns the source so that a caller can set playOnAwake or the spatial fields while the scene
  // is still being built.
  AudioSource& source(Scene& s, const char* name, const char* clip, bool loop, float volume = 1.0f) {
    auto& src = s.createObject(name).add<AudioSource>();
    src.clip = clip;
    src.loop = loop;
    src.volume = volume;
    return src;
  }
  void level() {
    load([this](Scene& s) {
      s.createObject("Cam").add<AudioListener>();
      source(s, "Horn", "horn", false);
      source(s, "Bell", "bell", true);
      source(s, "Music", "music", true).playOnAwake = true;
    });
  }
  AudioSource& find(const char* name) { return *scene().find(name)->get<AudioSource>(); }

  // Declared before audio, which is given its address, and therefore destroyed after it.
  testing::RecordingAudioOutput out{{"horn", "bell", "music", "engine"}, 4};
  AudioSystem audio{&out};
};

TEST_F(Mixer, WhileAnythingKeepsSoundShutOneShotsAreDroppedAndLoopsWaitSilently) {
  struct Gate {
    const char* what;
    Callable<void(Mixer&)> shut, open;
  };
  const Gate gates[] = {
      {"listeners off (Sound 0, pause)", [](Mixer& m) { AudioListener::setAll(m.scene(), false); },
       [](Mixer& m) { AudioListener::setAll(m.scene(), true); }},
      {"window or tab in the background", [](Mixer& m) { m.audio.setFocused(false); }, [](Mixer& m) { m.audio.setFocused(true); }},
  };
  for (const Gate& gate : gates) {
    SCOPED_TRACE(gate.what);
    level();
    run(0.2);
    EXPECT_FLOAT_EQ(out.heard("music"), 1.0f);
    find("Bell").play();
    gate.shut(*this);
    run(0.2);
    EXPECT_EQ(out.master, 0.0f);
    find("Horn").play();
    EXPECT_EQ(out.playing("horn"), 0) << "a horn asked for in silence would sound late";
    EXPECT_EQ(out.playing("bell"), 1);
    EXPECT_EQ(out.playing("music"), 1);
    gate.open(*this);
    run(0.2);
    EXPECT_FLOAT_EQ(out.heard("bell"), 1.0f);
    EXPECT_FLOAT_EQ(out.heard("music"), 1.0f);
    find("Bell").stop();
    run(0.2);
  }
}

TEST_F(Mixer, ABrowserStaysSilentUntilTheFirstGestureAndDropsWhatCameBefore) {
  // Set before the level loads, so that the music starting on awake already falls under the wait.
  audio.waitForGesture();
  level();  // the music starts on awake, before any touch
  find("Horn").play();
  run(0.5);
  EXPECT_EQ(out.master, 0.0f);
  EXPECT_EQ(out.playing("horn"), 0);
  EXPECT_EQ(out.playing("music"), 0) << "the page is handed no sound before the first gesture";
  audio.gesture();
  EXPECT_EQ(out.gestures, 1);
  run(0.2);
  EXPECT_EQ(out.playing("horn"), 0) << "not queued";
  // The loop was held back but not forgotten: it starts after the gesture, while the horn asked
  // for earlier stays dropped.
  EXPECT_FLOAT_EQ(out.heard("music"), 1.0f);
  find("Horn").play();
  EXPECT_EQ(out.playing("horn"), 1);
}

TEST_F(Mixer, WhenEveryVoiceIsBusyTheQuietestIsStolen) {
  load([this](Scene& s) {
    s.createObject("Cam").add<AudioListener>();
    // B is the quietest at 0.2, so the horn at 0.5 should take its voice.
    const float volumes[] = {0.9f, 0.2f, 0.6f, 0.8f};
    const char* names[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) source(s, names[i], "engine", true, volumes[i]).playOnAwake = true;
    source(s, "Horn", "horn", false, 0.5f);
  });
  ASSERT_EQ(out.playing("engine"), 4);
  const AudioMixer& mixer = *audio.mixer();
  int quiet = -1;
  // Which voice B was given is looked up and not assumed from the order of creation.
  for (int v = 0; v < 4; ++v)
    if (mixer.sourceOn(v) == &find("B")) quiet = v;
  ASSERT_GE(quiet, 0);
  find("Horn").play();
  EXPECT_EQ(out.voices[static_cast<size_t>(quiet)].clip, "horn");
  EXPECT_EQ(out.playing("engine"), 3);
  // The same source again restarts its own voice instead of taking another.
  find("Horn").play();
  // The starts on this voice are the engine sound, the first horn and the repeated horn.
  EXPECT_EQ(out.voices[static_cast<size_t>(quiet)].starts, 3);
  EXPECT_EQ(out.playing("horn"), 1);
}

TEST_F(Mixer, AStoppedSoundFadesOutAndAFinishedOneFreesItsVoice) {
  level();
  find("Bell").play();
  find("Horn").play();
  frames(1);
  find("Bell").stop();
  frames(1);
  ASSERT_EQ(out.playing("bell"), 1) << "cut off at once, it would click";
  EXPECT_LT(out.heard("bell"), 1.0f);
  EXPECT_GT(out.heard("bell"), 0.0f);
  // The small extra time lets the frame after the release free the voice.
  run(AudioMixer::kReleaseSeconds + 0.02);
  EXPECT_EQ(out.playing("bell"), 0);
  // Stands in for the device reporting that the clip has run out; the next frame then frees the
  // voice.
  out.finish("horn");
  frames(1);
  EXPECT_EQ(out.playing("horn"), 0);
  EXPECT_EQ(audio.mixer()->busyVoices(), 1);  // the music
  // A new scene lets go of every voice of the old one.
  load([](Scene& s) { s.createObject("Cam").add<AudioListener>(); });
  run(0.1);
  EXPECT_EQ(audio.mixer()->busyVoices(), 0);
}

TEST_F(Mixer, SoundsInTheWorldArePlacedAroundTheListenerAndFadeWithDistance) {
  load([this](Scene& s) {
    auto& cam = s.createObject("Cam");
    cam.add<AudioListener>();
    // With the camera turned towards +x, a source at world x = 40 should lie at z = 40 in the
    // listener's space and x = 0.
    cam.transform().setEulerAngles(Vec3(0, 90, 0));  // looking along +x
    auto& engineSound = source(s, "Engine", "engine", true, 0.8f);
    engineSound.spatial = true;
    engineSound.minDistance = 10.0f;
    engineSound.maxDistance = 200.0f;
    engineSound.transform().setPosition(Vec3(40, 0, 0));
    engineSound.playOnAwake = true;
  });
  run(0.2);
  const auto& v = out.voices[0];
  // Volume times minimum distance over distance: 0.8 * 10 / 40 = 0.2.
  EXPECT_NEAR(v.params.gain, 0.8f * 10.0f / 40.0f, 1e-4);
  EXPECT_NEAR(v.params.position.z, 40.0f, 1e-3) << "straight ahead";
  EXPECT_NEAR(v.params.position.x, 0.0f, 1e-3);
  // 250 is beyond the maximum distance of 200, so the gain must be exactly zero.
  find("Engine").transform().setPosition(Vec3(250, 0, 0));
  frames(1);
  EXPECT_EQ(out.voices[0].params.gain, 0.0f);
  EXPECT_TRUE(out.voices[0].playing) << "a loop out of range keeps its place in the sound";

  struct Case {
    float distance, gain;
  };
  // Up to the minimum distance the gain is 1, then 10 / distance. From 162 to 200 it also fades
  // out: 181 is halfway, so 10 / 181 is halved to about 0.028.
  for (Case c : {Case{0, 1}, Case{10, 1}, Case{20, 0.5f}, Case{162, 10.0f / 162.0f}, Case{181, 10.0f / 181.0f * 0.5f}, Case{200, 0}}) {
    EXPECT_NEAR(AudioMixer::attenuation(c.distance, 10, 200), c.gain, 1e-4) << c.distance;
  }
  // A speaker's share: half the power each ahead, behind and overhead (a hair to the side of
  // overhead is already hard to that side, as the browser pans); all of it to one side; at 45
  // degrees more than the browser's own 0.924, never less.
  struct Pan {
    Vec3 at;
    float share;
  };
  for (Pan p : {Pan{Vec3(0), 0.7071f}, Pan{Vec3(0, 0, 9), 0.7071f}, Pan{Vec3(0, 0, -9), 0.7071f}, Pan{Vec3(0, 9, 0), 0.7071f},
                Pan{Vec3(-5, 0, 0), 1.0f}, Pan{Vec3(0.01f, 50, 0), 1.0f}, Pan{Vec3(5, 0, 5), 0.9737f}}) {
    EXPECT_NEAR(AudioMixer::loudestSpeaker(p.at), p.share, 1e-3) << p.at.x << "," << p.at.y << "," << p.at.z;
  }
}

TEST_F(Mixer, LoudSoundsTogetherAreHeldUnderFullScaleAndComeBackUpAfter) {
  out.peak = 0.8f;  // as loud as the game's own clips
  load([this](Scene& s) {
    s.createObject("Cam").add<AudioListener>();
    source(s, "Engine", "engine", true, 0.5f).playOnAwake = true;
    source(s, "Horn", "horn", false);
    source(s, "Bell", "bell", true);
    source(s, "Crash", "music", false);
  });
  run(0.2);
  EXPECT_FLOAT_EQ(out.master, 1.0f) << "one sound alone is not touched";
  // What a speaker could get: every voice's gain at its clip's peak and its share there, and
  // the master.
  auto worst = [this] {
    float sum = 0.0f;
    for (const auto& v : out.voices)
      if (v.playing) sum += v.params.gain * out.peak * AudioMixer::loudestSpeaker(v.params.position);
    return sum * out.master;
  };
  for (const char* name : {"Horn", "Bell", "Crash"}) {
    find(name).play();
    // Checked before a frame has run, so the master must already come down when the sound starts,
    // not at the next update.
    EXPECT_LE(worst(), AudioMixer::kCeiling + 1e-5f) << "the moment " << name << " starts";
    frames(1);
    EXPECT_LE(worst(), AudioMixer::kCeiling + 1e-5f) << name;
  }
  // The gains add up to 0.5 + 1 + 1 + 1 = 3.5, or 2.8 at a peak of 0.8, before each speaker's
  // share is taken.
  EXPECT_LT(out.master, 0.5f);
  find("Bell").stop();
  out.finish("horn");
  out.finish("music");
  // The master rises again over time, so the whole recovery period is run, with a margin.
  run(AudioMixer::kLimiterRecoverySeconds + 0.1);
  EXPECT_FLOAT_EQ(out.master, 1.0f) << "the engine alone is heard at its own volume again";
}

TEST_F(Mixer, TheFrameAllocatesNothing) {
  level();
  find("Bell").play();
  find("Horn").play();
  // Makes the music take the placement and distance path, so that work is counted too.
  find("Music").spatial = true;
  // Counting starts once loading and starting sounds are done, and stops before the check, whose
  // own allocations must not be included.
  gCounting = true;
  for (int i = 0; i < 60; ++i) audio.endFrame(scene());
  gCounting = false;
  EXPECT_EQ(gAllocations, 0);
}

TEST_F(Mixer, AClipTheDeviceDoesNotHaveIsSkippedAndSaidOnce) {
  int warnings = 0;
  int token = Log::addSink([&](LogLevel level, std::string_view line) {
    // Filtering on the clip's name keeps unrelated warnings out of the count.
    if (level == LogLevel::Warning && line.find("whistle") != std::string_view::npos) ++warnings;
  });
  load([this](Scene& s) {
    s.createObject("Cam").add<AudioListener>();
    source(s, "Whistle", "whistle", false);
  });
  find("Whistle").play();
  find("Whistle").play();
  // The sink refers to the local counter, so it must be removed before this test returns.
  Log::removeSink(token);
  EXPECT_EQ(warnings, 1);
  // A clip that cannot be played must not hold on to a voice.
  EXPECT_EQ(audio.mixer()->busyVoices(), 0);
}

TEST_F(Mixer, MusicFollowsTheMusicVolumeAndEverythingElseTheSoundVolumeAtOnce) {
  level();
  find("Music").music = true;
  find("Bell").play();
  frames(10);
  // What each voice is sent, before the master gain (the limiter's and the fade's).
  auto sent = [&](const char* clip) { return out.heard(clip) / out.master; };
  audio.setVolumes(0.25f, 0.5f);
  frames(1);
  EXPECT_FLOAT_EQ(sent("music"), 0.25f);
  EXPECT_FLOAT_EQ(sent("bell"), 0.5f);
  find("Horn").play();  // a sound started after the change starts at the volume
  EXPECT_FLOAT_EQ(sent("horn"), 0.5f);
  audio.setVolumes(2.0f, -1.0f);  // out of range: held to 0..1
  frames(1);
  EXPECT_FLOAT_EQ(sent("music"), 1.0f);
  EXPECT_FLOAT_EQ(sent("bell"), 0.0f);
}

}  // namespace
}  // namespace railhead
