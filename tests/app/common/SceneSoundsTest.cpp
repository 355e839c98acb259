// The shipped scenes' sound, on the game's own services with a recording sound device: every
// clip a scene names exists, the "Sound" and "Music" settings reach what is heard, and the
// crossings ring while their lamps are red.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "app/common/GameHost.h"
#include "driving/CrossingEnablers.h"
#include "platform/base/Log.h"
#include "platform/media/AudioSource.h"
#include "platform/media/sound/GameClips.h"
#include "platform/store/KeyValueStore.h"
#include "support/RecordingAudioOutput.h"

namespace railhead {
namespace {

const std::vector<std::string>& clipNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const SoundClip& c : makeGameClips()) out.push_back(c.name);
    return out;
  }();
  return names;
}

class SceneSounds : public ::testing::Test {
 protected:
  SceneSounds() { Log::setConsoleEcho(false); }

  void open(int buildIndex, int sound, int music) {
    host.reset();
    store.setInt("Sound", sound);
    store.setInt("Music", music);
    out = std::make_unique<testing::RecordingAudioOutput>(clipNames(), 24);
    HostSettings settings;
    settings.assets = RAILHEAD_SOURCE_DIR "/assets";
    settings.audioOutput = out.get();
    host = std::make_unique<GameHost>(store, settings);
    host->engine.loadScene(buildIndex);
    run(1.0);
    ASSERT_NE(host->engine.scene(), nullptr);
  }
  void run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) host->engine.frame(1.0 / 60.0);
  }

  KeyValueStore store;
  std::unique_ptr<testing::RecordingAudioOutput> out;
  std::unique_ptr<GameHost> host;
};

TEST_F(SceneSounds, EveryClipThatASceneNamesIsOneTheGameMakes) {
  const std::set<std::string> made(clipNames().begin(), clipNames().end());
  const std::string field = "\"clip\": \"";
  for (const char* file : {"menu.json", "driving.json", "tm.json"}) {
    std::ifstream in(std::string(RAILHEAD_SOURCE_DIR "/assets/scenes/") + file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty()) << file;
    int sources = 0;
    for (size_t at = text.find(field); at != std::string::npos; at = text.find(field, at + 1)) {
      size_t begin = at + field.size();
      size_t end = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz_", begin);
      // Animation clips share the field's name; theirs are capitalised and stop short of the quote.
      if (end == begin || end == std::string::npos || text[end] != '"') continue;
      ++sources;
      std::string name = text.substr(begin, end - begin);
      EXPECT_TRUE(made.count(name)) << file << ": no sound \"" << name << "\"";
    }
    EXPECT_GT(sources, 2) << file;
  }
}

TEST_F(SceneSounds, TheSettingsReachWhatIsHeardInEveryScene) {
  struct Case {
    int scene, sound, music;
    const char* music_clip;  // in the driving scene (which has no music): the engine's loop
    bool heard, musicPlays;
  };
  // The menu applies only "Music" (its clicks follow "Sound" on their own); the levels
  // silence everything with "Sound" 0 (whether a loop then sits on the device unheard does
  // not matter), and the TM level hides its music with "Music" 0.
  const Case cases[] = {
      {0, 1, 1, "menu_theme", true, true},   {0, 1, 0, "menu_theme", true, false},
      {1, 1, 1, "engine", true, true},       {1, 0, 1, "engine", false, false},
      {2, 1, 1, "level_theme", true, true},  {2, 1, 0, "level_theme", true, false},
      {2, 0, 1, "level_theme", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("scene " + std::to_string(c.scene) + " Sound " + std::to_string(c.sound) + " Music " + std::to_string(c.music));
    open(c.scene, c.sound, c.music);
    EXPECT_EQ(out->master, c.heard ? 1.0f : 0.0f);
    if (c.heard) {
      EXPECT_EQ(out->playing(c.music_clip) > 0, c.musicPlays);
    }
  }
}

TEST_F(SceneSounds, ACrossingRingsWhileItsRedLampsShow) {
  open(1, 1, 1);
  Scene& scene = *host->engine.scene();
  std::vector<std::vector<GameObject*>*> lamps;
  for (auto* e : scene.findAll<AICarsEnabler>(true)) lamps.push_back(&e->redLights);
  for (auto* e : scene.findAll<AITrainEnabler>(true)) lamps.push_back(&e->redLights);
  ASSERT_FALSE(lamps.empty()) << "the levels hold road and railway crossings";
  for (auto* red : lamps) {
    ASSERT_FALSE(red->empty());
    auto* bell = red->front()->getInChildren<AudioSource>(true);
    ASSERT_NE(bell, nullptr) << red->front()->path();
    EXPECT_EQ(bell->clip, "crossing_bell");
    EXPECT_TRUE(bell->spatial);
  }
  GameObject& lamp = *lamps.front()->front();
  lamp.setActive(true);
  EXPECT_TRUE(lamp.getInChildren<AudioSource>()->isPlaying());
  EXPECT_EQ(out->playing("crossing_bell"), 1);
  lamp.setActive(false);
  run(0.2);
  EXPECT_EQ(out->playing("crossing_bell"), 0);
}

}  // namespace
}  // namespace railhead
