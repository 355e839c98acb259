// The OpenAL output rendering into memory through a loopback device (no sound card needed):
// what a player would hear, written out as WAV files under the build folder for a listen.
#include "platform/media/openal/OpenAlOutput.h"

#include <AL/alext.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/common/GameHost.h"
#include "platform/media/AudioListener.h"
#include "platform/media/AudioSource.h"
#include "platform/media/AudioSystem.h"
#include "platform/media/sound/GameClips.h"
#include "support/EngineFixture.h"
#include "driving/UIManager.h"
#include "platform/rail/LocomotiveController.h"
#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"

namespace railhead {
namespace {

constexpr int kRate = 44100;

// A device that mixes only when asked, into a buffer of interleaved stereo 16-bit samples.
// With `atFirstGesture` the device opens only at the output's first gesture, as in a browser.
struct Loopback {
  explicit Loopback(bool atFirstGesture = false) {
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    render_ = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !render_) return;
    // OpenAL's own limiter off: what the recording shows is the game's mix alone.
    const std::vector<ALCint> attributes = {ALC_FREQUENCY, kRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                            ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
    output = atFirstGesture ? OpenAlOutput::openAtFirstGesture([open] { return open(nullptr); }, attributes)
                            : OpenAlOutput::onDevice(open(nullptr), attributes.data());
  }
  // Mixes `seconds` more of sound onto the recording.
  void render(double seconds) {
    size_t frames = static_cast<size_t>(std::lround(seconds * kRate));
    size_t at = samples.size();
    samples.resize(at + 2 * frames);
    render_(output->device(), samples.data() + at, static_cast<ALCsizei>(frames));
  }
  double now() const { return static_cast<double>(samples.size() / 2) / kRate; }
  // Root mean square and peak, in full scale, between two times of the recording.
  std::pair<double, double> level(double from, double to) const {
    size_t a = 2 * static_cast<size_t>(from * kRate), b = std::min(samples.size(), 2 * static_cast<size_t>(to * kRate));
    double sum = 0, peak = 0;
    for (size_t i = a; i < b; ++i) {
      double x = samples[i] / 32768.0;
      sum += x * x;
      peak = std::max(peak, std::fabs(x));
    }
    return {std::sqrt(sum / std::max<size_t>(1, b - a)), peak};
  }
  void writeWav(const std::string& name) const {
    std::filesystem::path dir = RAILHEAD_BINARY_DIR "/sound";
    std::filesystem::create_directories(dir);
    FILE* f = std::fopen((dir / name).string().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    auto u32 = [f](uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [f](uint16_t v) { std::fwrite(&v, 2, 1, f); };
    uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    std::fwrite("RIFF", 1, 4, f), u32(36 + bytes), std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16), u16(1), u16(2), u32(kRate), u32(kRate * 4), u16(4), u16(16);
    std::fwrite("data", 1, 4, f), u32(bytes);
    std::fwrite(samples.data(), 2, samples.size(), f);
    std::fclose(f);
  }

  std::unique_ptr<OpenAlOutput> output;
  std::vector<int16_t> samples;

 private:
  LPALCRENDERSAMPLESSOFT render_ = nullptr;
};

// The game on the loopback device, in driving level 1: the store is set before the host starts,
// as a player's saved settings would be.
struct DrivingRun {
  explicit DrivingRun(std::initializer_list<std::pair<const char*, int>> saved = {}) {
    Log::setConsoleEcho(false);
    store.setInt("Sound", 1);
    store.setInt("CurrentTrackLevel", 1);
    for (auto [key, value] : saved) store.setInt(key, value);
    HostSettings settings;
    settings.assets = RAILHEAD_SOURCE_DIR "/assets";
    settings.audioOutput = device.output.get();
    if (!device.output) return;
    host = std::make_unique<GameHost>(store, settings);
    host->engine.loadScene(1);
    frames(1.0);
    loco = host->engine.scene()->findOne<LocomotiveController>();
  }
  void frames(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      host->engine.frame(1.0 / 60.0);
      device.render(1.0 / 60.0);
    }
  }
  // Sounds the horn and plays on: the level of the horn over the engine.
  std::pair<double, double> horn() {
    double hornAt = device.now();
    loco->horn();
    frames(1.5);
    return device.level(hornAt + 0.1, hornAt + 1.2);
  }

  Loopback device;
  KeyValueStore store;
  std::unique_ptr<GameHost> host;
  LocomotiveController* loco = nullptr;
};

TEST(OpenAlOutput, ADrivingRunIsHeardWhileTheHornSoundsAndSilentWhilePaused) {
  DrivingRun run;
  Loopback& device = run.device;
  ASSERT_NE(device.output, nullptr) << "no loopback device";
  ASSERT_NE(run.loco, nullptr);
  auto frames = [&](double seconds) { run.frames(seconds); };
  Scene& scene = *run.host->engine.scene();
  LocomotiveController* loco = run.loco;

  auto [hornRms, hornPeak] = run.horn();
  EXPECT_GT(hornRms, 0.02) << "the horn is not heard";
  EXPECT_LT(hornPeak, 1.0);

  scene.findOne<UIManager>()->PauseGame();
  double pausedAt = device.now();
  loco->horn();  // a press on a paused game is not heard
  frames(1.0);
  scene.findOne<UIManager>()->ResumeGame();
  frames(0.5);
  EXPECT_LT(device.level(pausedAt + 0.1, pausedAt + 1.0).first, 1e-4) << "sound while paused";
  EXPECT_GT(device.level(pausedAt + 1.1, pausedAt + 1.5).first, 0.01) << "the engine is not heard again after the pause";
  device.writeWav("driving-run.wav");
}

// The sound volume is a gain on everything but music: at half the slider, the same run is half
// the amplitude (6 dB down); at 0 it is as silent as the switch turned off. One run at a time:
// OpenAL sends every call to the one current context.
TEST(OpenAlOutput, TheSoundVolumeScalesTheWholeRunAndZeroIsSilence) {
  auto hornAt = [](int volume) {
    DrivingRun run({{"SoundVolume", volume}, {"Sound", volume > 0 ? 1 : 0}});
    if (!run.device.output) return -1.0;
    double rms = run.horn().first;
    run.device.writeWav("volume-" + std::to_string(volume) + ".wav");
    return rms;
  };
  double full = hornAt(100), half = hornAt(50), none = hornAt(0);
  ASSERT_GE(full, 0.0) << "no loopback device";
  EXPECT_NEAR(20.0 * std::log10(half / full), -6.02, 0.5);
  EXPECT_LT(none, 1e-4);
}

TEST(OpenAlOutput, ClipsAreMadeOverFramesAndWhatIsAskedForEarlyStillPlays) {
  Loopback device;
  ASSERT_NE(device.output, nullptr) << "no loopback device";
  OpenAlOutput& out = *device.output;
  out.setMasterGain(1.0f);
  EXPECT_EQ(out.makingSeconds(), 0.0) << "nothing is made before the first frame";

  // A one-shot is made on the spot: it marks a moment and cannot wait.
  out.start(0, out.clipId("horn"), false, AudioOutput::Voice{});
  double hornAt = device.now();
  device.render(0.5);
  EXPECT_GT(device.level(hornAt, hornAt + 0.5).first, 0.02) << "the horn asked for before its clip was made";
  out.stop(0);

  // A loop waits for its clip, made a slice per frame, and is heard from then on.
  out.start(1, out.clipId("menu_theme"), true, AudioOutput::Voice{});
  EXPECT_FALSE(out.finished(1)) << "a loop waiting for its clip has not ended";
  int frames = 0;
  while (!out.allClipsMade() && frames < 10000) {
    out.prepare(0.003);
    ++frames;
    device.render(1.0 / 60.0);
  }
  ASSERT_TRUE(out.allClipsMade());
  EXPECT_GT(frames, 2) << "the clips were made in one go, not over frames";
  double at = device.now();
  device.render(1.0);
  EXPECT_GT(device.level(at, at + 1.0).first, 0.02) << "the menu music asked for before its clip was made";
}

// In a browser the device waits for the first touch: none before it, the clips made meanwhile
// all the same, and the music asked for meanwhile heard from the touch on.
TEST(OpenAlOutput, ADeviceOpenedAtTheFirstGestureStartsTheLoopsAskedForBefore) {
  Loopback device(true);
  ASSERT_NE(device.output, nullptr) << "no loopback device";
  OpenAlOutput& out = *device.output;
  out.setMasterGain(1.0f);
  out.start(1, out.clipId("menu_theme"), true, AudioOutput::Voice{});
  out.start(0, out.clipId("horn"), false, AudioOutput::Voice{});
  EXPECT_FALSE(out.finished(1)) << "a loop waiting for the device has not ended";
  EXPECT_TRUE(out.finished(0)) << "a moment before the device opened is gone";
  for (int frames = 0; !out.allClipsMade() && frames < 10000; ++frames) out.prepare(0.003);
  ASSERT_TRUE(out.allClipsMade());
  EXPECT_EQ(out.device(), nullptr) << "the device opened before any gesture";

  out.resumeAfterGesture();
  ASSERT_NE(out.device(), nullptr) << "the device did not open at the gesture";
  double at = device.now();
  device.render(1.0);
  EXPECT_GT(device.level(at, at + 1.0).first, 0.02) << "the menu music asked for before the gesture is not heard";
  out.stop(1);
  out.start(0, out.clipId("horn"), false, AudioOutput::Voice{});
  at = device.now();
  device.render(0.5);
  EXPECT_GT(device.level(at, at + 0.5).first, 0.02) << "a horn after the gesture is not heard";
}

TEST(OpenAlOutput, EveryClipAtFullVolumeAtOnceStaysUnderFullScale) {
  // Worse than any moment of play: the crash over the horn, the bells, the engines, the music
  // and all the rest, each at full volume in the listener's ear.
  Loopback device;
  ASSERT_NE(device.output, nullptr) << "no loopback device";
  device.output->prepare(1e9);
  testing::EngineFixture world;
  AudioSystem audio(device.output.get());
  world.engine.addSystem(audio);
  // Once in the listener's head, once all of it hard in the left speaker.
  const std::vector<SoundClip> clips = makeGameClips();
  for (bool left : {false, true}) {
    SCOPED_TRACE(left ? "hard left" : "ahead");
    world.load([&clips, left](Scene& s) {
      s.createObject("Ears").add<AudioListener>();
      for (const SoundClip& c : clips) {
        auto& sound = s.createObject(c.name).add<AudioSource>();
        sound.clip = c.name;
        sound.loop = c.loops;
        sound.playOnAwake = true;
        sound.spatial = left;
        sound.minDistance = 10.0f;
        sound.transform().setPosition(Vec3(left ? -5.0f : 0.0f, 0, 0));
      }
    });
    double from = device.now();
    for (int i = 0; i < 120; ++i) {
      world.frames(1);
      device.render(1.0 / 60.0);
    }
    auto [rms, peak] = device.level(from, device.now());
    EXPECT_LT(peak, 0.95) << "the mix clips";
    EXPECT_GT(rms, 0.02) << "held down to silence";
  }
  device.writeWav("all-at-once.wav");
  world.engine.removeSystem(audio);
}

TEST(OpenAlOutput, EveryClipPlaysThroughTheDeviceUnclipped) {
  Loopback device;
  ASSERT_NE(device.output, nullptr) << "no loopback device";
  OpenAlOutput& out = *device.output;
  out.setMasterGain(1.0f);
  out.prepare(1e9);
  ASSERT_TRUE(out.allClipsMade());
  struct Listen {
    const char* file;
    const char* clip;
    float pitch;
    double seconds;
  };
  // The engine at idle, half and full speed.
  const Listen listens[] = {{"horn.wav", "horn", 1.0f, 2.0},           {"engine-idle.wav", "engine", 0.8f, 3.0},
                            {"engine-half.wav", "engine", 1.25f, 3.0}, {"engine-full.wav", "engine", 1.8f, 3.0},
                            {"crossing-bell.wav", "crossing_bell", 1.0f, 3.0}, {"menu-theme.wav", "menu_theme", 1.0f, 42.0},
                            {"level-theme.wav", "level_theme", 1.0f, 35.0},   {"road-car.wav", "road_car", 1.0f, 3.0}};
  for (const Listen& l : listens) {
    SCOPED_TRACE(l.file);
    Loopback& d = device;
    d.samples.clear();
    int clip = out.clipId(l.clip);
    ASSERT_GE(clip, 0);
    AudioOutput::Voice v;
    v.pitch = l.pitch;
    out.start(0, clip, std::string(l.clip) != "horn", v);
    d.render(l.seconds);
    out.stop(0);
    auto [rms, peak] = d.level(0, l.seconds);
    EXPECT_GT(rms, 0.03);
    EXPECT_LT(peak, 0.99);
    d.writeWav(l.file);
  }
}

}  // namespace
}  // namespace railhead
