/*
 * Puts the driving and TM modes through the same level life cycle: start, completion, stars,
 * rewarded videos, skipping, pausing, restarting and leaving. A table holds what differs between
 * the modes, and each test walks it. LevelFlowRig builds a bare scene for one mode, collects the
 * analytics events and reads results from the store, the panels and the scene index. A new rig is
 * made for each mode, and for each case where a test has several, so no stored value carries over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "driving/UIManager.h"
#include "platform/media/AudioListener.h"
#include "platform/services/Analytics.h"
#include "state/ZorvaAdCaller.h"
#include "support/EngineFixture.h"
#include "tm/UITMManager.h"

namespace railhead {
namespace {

// What a player of each mode sees differ in: the table every test below walks.
struct Mode {
  const char* name;
  int scene;
  const char* levelKey;
  const char* unlockedKey;
  int lastLevel;
  // Added to the level number in event names, so the modes do not share numbers: level 3 is
  // reported as L_S_3 in driving and as L_S_15 in TM.
  int eventOffset;
  AdLocation skipAt;      // where the skip-level video is asked for
  AdLocation notSkipAt;   // the other mode's skip location: no reward here
  LevelFlow& (*add)(GameObject&);
  // MissionComplete is reached through a static_cast to the mode's own class, so this may be given
  // only a flow made by the same row's add.
  void (*complete)(LevelFlow&);  // what the mode's final station or last arrival calls
};

const Mode kModes[] = {
    {"driving", 1, "CurrentTrackLevel", "LevelsUnlocked", 11, 0, AdLocation::LevelFailReward, AdLocation::LevelFail,
     [](GameObject& o) -> LevelFlow& { return o.add<UIManager>(); },
     [](LevelFlow& f) { static_cast<UIManager&>(f).MissionComplete(); }},
    {"TM", 2, "CurrentTMLevel", "TMLevelsUnlocked", 13, 12, AdLocation::LevelFail, AdLocation::LevelFailReward,
     [](GameObject& o) -> LevelFlow& { return o.add<UITMManager>(); },
     [](LevelFlow& f) { static_cast<UITMManager&>(f).MissionComplete(); }},
};

// A mode's scene holding only its flow, its panels (under "UI"), three stars and a listener;
// the other scenes are empty.
class LevelFlowRig : public testing::EngineFixture {
 public:
  // The mode is kept by reference, here and in the scene builder, so it must outlive the rig. The
  // rows of kModes do.
  explicit LevelFlowRig(const Mode& mode) : mode_(mode) {
    token_ = Analytics::addSink([this](std::string_view name) -> std::optional<std::string> {
      events.emplace_back(name);
      return std::nullopt;
    });
    // Empty builders go in for the three scenes first, and the mode's own index is then given its
    // real one. The order matters, since the second call has to replace the first.
    for (int index : {0, 1, 2}) engine.setSceneBuilder(index, [](Scene&, std::string&) { return true; });
    engine.setSceneBuilder(mode.scene, [&mode](Scene& s, std::string&) {
      auto& ui = s.createObject("UI");
      LevelFlow& flow = mode.add(ui);
      auto child = [&](const char* name, bool active) {
        auto* o = &s.createObject(name, &ui);
        o->setActive(active);
        return o;
      };
      // The three panels start shown, so a test that finds them hidden proves that the flow hid
      // them.
      flow.pausePanel = child("Pause", true);
      flow.completePanel = child("Complete", true);
      flow.gameOverPanel = child("GameOver", true);
      flow.loadingScreen = child("Loading", false);
      flow.beforeReward = child("Before", true);
      flow.afterReward = child("After", false);
      for (int i = 0; i < 3; ++i) flow.stars.push_back(child(("Star" + std::to_string(i)).c_str(), true));
      s.createObject("Ears").add<AudioListener>();
      return true;
    });
  }
  // The sink captures this rig, so it must be gone before the rig is, or a later event would write
  // into a destroyed vector.
  ~LevelFlowRig() override { Analytics::removeSink(token_); }

  // Plays `level` of the mode from its first frame.
  void play(int level) {
    // The level is stored before the load because the flow takes its level from the store when it
    // starts. The events are cleared at the end, so tests see only what follows the start.
    store.setInt(mode_.levelKey, level);
    engine.loadScene(mode_.scene);
    frames(1);
    events.clear();
  }
  // Looked up on each call, because a scene load replaces the flow. A reference kept across a load
  // would dangle.
  LevelFlow& flow() { return *scene().findOne<LevelFlow>(true); }
  bool shown(const std::string& path) { return scene().find(path)->activeInHierarchy(); }
  int starsShown() {
    int n = 0;
    for (int i = 0; i < 3; ++i) n += shown("UI/Star" + std::to_string(i));
    return n;
  }
  std::string event(const char* prefix, int level) const {
    return prefix + std::to_string(level + mode_.eventOffset);
  }
  int count(const std::string& event) const { return static_cast<int>(std::count(events.begin(), events.end(), event)); }
  // Lets a requested scene load switch in.
  int sceneAfter() {
    frames(3);
    return scene().buildIndex();
  }

  std::vector<std::string> events;

 private:
  const Mode& mode_;
  int token_ = 0;
};

TEST(LevelFlow, StartResetsTimeHidesThePanelsReportsTheLevelAndKeepsSoundOff) {
  for (const Mode& m : kModes) {
    LevelFlowRig rig(m);
    // Time is stopped beforehand, as it would be after leaving a paused level, so the check for 1
    // shows that the start resets it.
    rig.engine.time().timeScale = 0.0f;
    rig.store.setInt("Sound", 0);
    rig.store.setInt(m.levelKey, 3);
    rig.engine.loadScene(m.scene);
    rig.frames(1);
    EXPECT_EQ(rig.engine.time().timeScale, 1.0f) << m.name;
    EXPECT_EQ(rig.flow().currentLevel, 3) << m.name;
    for (const char* panel : {"UI/Pause", "UI/Complete", "UI/GameOver"}) EXPECT_FALSE(rig.shown(panel)) << m.name << panel;
    EXPECT_EQ(rig.events, std::vector<std::string>{rig.event("L_S_", 3)}) << m.name;
    EXPECT_FALSE(rig.scene().find("Ears")->get<AudioListener>()->enabled()) << m.name;
  }
}

// A stored level outside the mode's levels (the top of the 32-bit range) plays and reports the
// first level instead of counting past the range.
TEST(LevelFlow, AStoredLevelOutOfRangePlaysTheFirstLevel) {
  for (const Mode& m : kModes) {
    // The last value is the nearest one out of range: 12 in driving, 14 in TM.
    for (int stored : {2147483647, -1, m.lastLevel + 1}) {
      LevelFlowRig rig(m);
      rig.store.setInt(m.levelKey, stored);
      rig.engine.loadScene(m.scene);
      rig.frames(1);
      EXPECT_EQ(rig.flow().currentLevel, 0) << m.name << " " << stored;
      EXPECT_EQ(rig.events, std::vector<std::string>{rig.event("L_S_", 0)}) << m.name << " " << stored;
    }
  }
}

TEST(LevelFlow, CompletionUnlocksByTheRulePaysAndContinueLeadsOnOrHome) {
  struct Case {
    const char* what;
    int level, unlocked;           // relative to the mode's last level when negative
    int unlockedAfter, storedAfter;
    bool home;
  };
  for (const Mode& m : kModes) {
    const int last = m.lastLevel;
    // The unlocked counter is the highest open level. Finishing level 3 with 3 unlocked opens 4,
    // while finishing level 1 leaves the counter at 3 and just moves the player on to 2. The last
    // level has no successor, so both values stay and Continue leads to scene 0.
    const Case cases[] = {
        {"the newest level unlocks the next", 3, 3, 4, 4, false},
        {"a replay unlocks nothing", 1, 3, 3, 2, false},
        {"the last but one unlocks the last", last - 1, last - 1, last, last, false},
        {"the last unlocks nothing and goes home", last, last, last, last, true},
    };
    for (const Case& c : cases) {
      LevelFlowRig rig(m);
      rig.store.setInt("CurrentCash", 1000);
      rig.store.setInt(m.unlockedKey, c.unlocked);
      rig.play(c.level);
      m.complete(rig.flow());
      // Unlocking and the pay of 500 happen at completion, before Continue is pressed. The next
      // level is stored by Continue, so it is checked further down.
      EXPECT_EQ(rig.store.getInt(m.unlockedKey), c.unlockedAfter) << m.name << ": " << c.what;
      EXPECT_EQ(rig.store.getInt("CurrentCash"), 1500) << m.name << ": " << c.what;
      EXPECT_EQ(rig.events, std::vector<std::string>{rig.event("L_C_", c.level)}) << m.name << ": " << c.what;
      EXPECT_TRUE(rig.shown("UI/Complete")) << m.name;
      // An odd speed, so that Continue can be seen to put it back to 1.
      rig.engine.time().timeScale = 2.0f;
      rig.flow().ContineGame();
      EXPECT_EQ(rig.engine.time().timeScale, 1.0f) << m.name;
      EXPECT_EQ(rig.store.getInt("LvlCompleteAdCallDB"), 1) << m.name;
      EXPECT_EQ(rig.store.getInt(m.levelKey), c.storedAfter) << m.name << ": " << c.what;
      EXPECT_TRUE(rig.shown("UI/Loading")) << m.name;
      EXPECT_EQ(rig.sceneAfter(), c.home ? 0 : m.scene) << m.name << ": " << c.what;
    }
  }
}

TEST(LevelFlow, StarsAppearThreeQuartersOfASecondApartInGameTime) {
  for (const Mode& m : kModes) {
    LevelFlowRig rig(m);
    rig.play(0);
    m.complete(rig.flow());
    rig.engine.time().timeScale = 0.0f;  // game time: a pause holds the reveal
    // Longer than the 0.75 seconds to the first star, so a reveal that ran on real time would show
    // one here.
    rig.run(1.0);
    EXPECT_EQ(rig.starsShown(), 0) << m.name;
    rig.engine.time().timeScale = 1.0f;
    double at = 0;
    for (double starAt : {0.75, 1.5, 2.25}) {
      // Looks 0.05 seconds before and after each star is due. For the first star that is at 0.7
      // seconds with none shown and at 0.8 with one; the next run then covers 0.65 seconds to
      // reach 1.45.
      rig.run(starAt - 0.05 - at);
      EXPECT_EQ(rig.starsShown(), static_cast<int>(starAt / 0.75) - 1) << m.name << " " << starAt;
      rig.run(0.1);
      EXPECT_EQ(rig.starsShown(), static_cast<int>(starAt / 0.75)) << m.name << " " << starAt;
      at = starAt + 0.05;
    }
  }
}

TEST(LevelFlow, AWatchedVideoIsGrantedByItsLocationOncePerScene) {
  struct Case {
    const char* what;
    AdLocation at;
    int watched;    // the layer's reply in "RewardWacthed"
    bool flagOnly;  // the reply comes as the reward-complete flag instead
    int cashAfter, unlockedAfter, storedAfter;
  };
  for (const Mode& m : kModes) {
    // Only the reply 1 or the complete flag counts as watched, and the location decides the prize.
    // Double cash adds 500, and a skip moves from level 5 to 6 and unlocks it. The other mode's
    // skip location brings nothing.
    const Case cases[] = {
        {"double cash", AdLocation::LevelClear, 1, false, 1500, 5, 5},
        {"skip level", m.skipAt, 1, false, 1000, 6, 6},
        {"skip level, told by the flag", m.skipAt, 0, true, 1000, 6, 6},
        {"another location", m.notSkipAt, 1, false, 1000, 5, 5},
        {"reply 2 is not watched", AdLocation::LevelClear, 2, false, 1000, 5, 5},
    };
    for (const Case& c : cases) {
      LevelFlowRig rig(m);
      rig.store.setInt("CurrentCash", 1000);
      rig.store.setInt(m.unlockedKey, 5);
      rig.play(5);
      rig.engine.time().timeScale = 0.0f;  // the poll runs while paused too
      ZorvaAdCaller::SetAdCall(AdType::Reward, c.at, true);
      rig.store.setInt("RewardWacthed", c.watched);
      ZorvaAdCaller::SetAdCompleteCall(AdType::Reward, c.flagOnly);
      rig.frames(1);
      LevelFlow& flow = rig.flow();  // still this level's: a skip's load switches in next frame
      // After a grant both prizes are asked for by hand. The checks below still expect a single
      // one, so rewarded has to block each of them until the next scene.
      if (flow.rewarded) {
        flow.DoubleCash();  // whichever came first, the other is refused in this scene
        flow.SkipLevel();
      }
      // A changed stored level means a skip, whose scene load is already on its way. Running more
      // frames now would let the next level's flow find the same reply still standing.
      bool leaves = c.storedAfter != 5;
      if (!leaves) rig.frames(3);  // the poll keeps seeing the reply; nothing more is granted
      rig.store.setInt("RewardWacthed", 0);  // as the layer does when the next scene is set up
      ZorvaAdCaller::SetAdCompleteCall(AdType::Reward, false);
      EXPECT_EQ(rig.store.getInt("CurrentCash"), c.cashAfter) << m.name << ": " << c.what;
      EXPECT_EQ(rig.store.getInt(m.unlockedKey), c.unlockedAfter) << m.name << ": " << c.what;
      EXPECT_EQ(rig.store.getInt(m.levelKey), c.storedAfter) << m.name << ": " << c.what;
      // A skipped level is not reported as completed.
      EXPECT_EQ(rig.count(rig.event("L_C_", 5)), 0) << m.name << ": " << c.what;
      if (!leaves) {
        EXPECT_EQ(rig.shown("UI/After"), c.cashAfter == 1500) << m.name << ": " << c.what;
        EXPECT_EQ(rig.shown("UI/Before"), c.cashAfter != 1500) << m.name << ": " << c.what;
      }
      EXPECT_EQ(rig.sceneAfter(), m.scene) << m.name << ": " << c.what;
      // A skip reloads the mode's own scene at level 6, so its start is reported once, as L_S_6 or
      // L_S_18. Without a skip the level never restarts.
      EXPECT_EQ(rig.count(rig.event("L_S_", 6)), leaves ? 1 : 0) << m.name << ": " << c.what;
    }
  }
}

TEST(LevelFlow, SkippingTheLastLevelGoesHomeUnlockingNothing) {
  for (const Mode& m : kModes) {
    LevelFlowRig rig(m);
    rig.store.setInt(m.unlockedKey, m.lastLevel);
    rig.play(m.lastLevel);
    rig.flow().SkipLevel();
    // With no level after the last, neither the unlocked counter nor the stored level may move
    // past it.
    EXPECT_EQ(rig.store.getInt(m.unlockedKey), m.lastLevel) << m.name;
    EXPECT_EQ(rig.store.getInt(m.levelKey), m.lastLevel) << m.name;
    EXPECT_EQ(rig.sceneAfter(), 0) << m.name;
  }
}

TEST(LevelFlow, PauseSilencesAndResumeRestoresSoundOnlyWhenItIsOn) {
  for (const Mode& m : kModes) {
    for (int sound : {0, 1}) {
      LevelFlowRig rig(m);
      rig.store.setInt("Sound", sound);
      rig.play(0);
      auto* ears = rig.scene().find("Ears")->get<AudioListener>();
      rig.flow().PauseGame();
      EXPECT_EQ(rig.engine.time().timeScale, 0.0f) << m.name;
      EXPECT_TRUE(rig.shown("UI/Pause")) << m.name;
      EXPECT_FALSE(ears->enabled()) << m.name;
      EXPECT_EQ(rig.store.getInt("PauseAdCallDB"), 1) << m.name;
      rig.flow().ResumeGame();
      EXPECT_EQ(rig.engine.time().timeScale, 1.0f) << m.name;
      EXPECT_FALSE(rig.shown("UI/Pause")) << m.name;
      // Resuming follows the stored setting and does not simply undo the pause, so a player with
      // sound off stays in silence.
      EXPECT_EQ(ears->enabled(), sound == 1) << m.name << " sound " << sound;
    }
  }
}

TEST(LevelFlow, RestartReplaysTheStoredLevelAndTheMenuButtonLeaves) {
  for (const Mode& m : kModes) {
    LevelFlowRig rig(m);
    rig.play(4);
    rig.engine.time().timeScale = 0.0f;
    rig.flow().ResetGame();
    EXPECT_EQ(rig.engine.time().timeScale, 1.0f) << m.name;
    EXPECT_EQ(rig.store.getInt("LvlFailedAdCallDB"), 1) << m.name;
    EXPECT_EQ(rig.sceneAfter(), m.scene) << m.name;
    EXPECT_EQ(rig.store.getInt(m.levelKey), 4) << m.name;
    // The first start's event was cleared by play, so the one counted here comes from the restart.
    EXPECT_EQ(rig.count(rig.event("L_S_", 4)), 1) << m.name;  // the level started again

    // The restarted level is paused again, and the flow is fetched anew because the old one went
    // with its scene.
    rig.engine.time().timeScale = 0.0f;
    rig.flow().GoToMainMenu();
    EXPECT_EQ(rig.engine.time().timeScale, 1.0f) << m.name;
    EXPECT_EQ(rig.store.getInt("LoadAdCallDB"), 1) << m.name;
    EXPECT_EQ(rig.sceneAfter(), 0) << m.name;
  }
}

}  // namespace
}  // namespace railhead
