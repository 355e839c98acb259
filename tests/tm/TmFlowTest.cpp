/*
 * Checks how a level starts, counts arriving trains, ends in success or failure, pays out, pauses
 * and leads on to the next one. Saved values go into the store before load, because loading picks
 * the level from them; the tests then call the manager, flow or station directly and read back the
 * store, the panels and the event counts. Delayed steps such as stars, the game-over panel and
 * reward polling need the rig to run time or frames before they can be seen.
 */
#include <gtest/gtest.h>

#include "platform/media/AudioListener.h"
#include "platform/rail/LocomotiveController.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "state/ZorvaAdCaller.h"
#include "tm/TMStation.h"
#include "tm/TmFixture.h"

namespace railhead {
namespace {

using testing::TmRig;

TEST(TmFlow, CountGoesBelowZeroButTheLevelCompletesAndPaysOnce) {
  TmRig rig;
  // Levels already exists when the callback runs, so the label can be attached in time to receive
  // its first text during load.
  rig.load({1}, [](Scene& s) { s.find("Levels")->get<TMLevelsManager>()->trainText = &s.createObject("Count").add<Text>(); });
  auto* label = rig.scene().find("Count")->get<Text>();
  EXPECT_EQ(label->text, "Remaining Trains: 1");
  EXPECT_EQ(rig.count("L_S_12"), 1);
  for (const char* expected : {"Remaining Trains: 0", "Remaining Trains: -1", "Remaining Trains: -2"}) {
    rig.manager().ATrainReached();
    EXPECT_EQ(label->text, expected);
  }
  // The count passes zero at the first arrival only. The two later ones still lower the label but
  // must not complete the level again, or the cash would go past 500.
  EXPECT_EQ(rig.count("L_C_12"), 1);
  EXPECT_EQ(rig.fx.store.getInt("CurrentCash"), 500);
}

TEST(TmFlow, AnArrivalAfterACrashNeitherCompletesNorPays) {
  TmRig rig;
  rig.fx.store.setInt("CurrentCash", 1000);
  rig.fx.store.setInt("TMLevelsUnlocked", 0);
  rig.load({2});
  // Leaves one of two trains to come, so the arrival after the crash brings the count to zero and
  // would complete the level if the crash did not block it.
  rig.manager().ATrainReached();
  rig.flow().GameOver();
  rig.manager().ATrainReached();  // the last train rolls in behind the crash
  // Long enough for the game-over sequence, whose panel appears about 2 seconds after the call.
  rig.fx.run(2.5);
  EXPECT_EQ(rig.count("L_F_12"), 1);
  EXPECT_EQ(rig.count("L_C_12"), 0);
  EXPECT_EQ(rig.fx.store.getInt("CurrentCash"), 1000);
  EXPECT_EQ(rig.fx.store.getInt("TMLevelsUnlocked"), 0);
  EXPECT_TRUE(rig.flow().gameOverPanel->activeSelf());
  EXPECT_FALSE(rig.flow().completePanel->activeSelf());
}

TEST(TmFlow, StoredLevelPicksItsContentAndABadOneFallsBackToLevelZero) {
  for (auto [stored, shown] : {std::pair{2, 2}, std::pair{9, 0}, std::pair{-1, 0}}) {
    TmRig rig;
    rig.fx.store.setInt("CurrentTMLevel", stored);
    // Level i holds i + 1 trains, so the remaining count confirms which level was started: stored
    // 2 gives 3 trains, while 9 and -1 fall outside 0 to 2 and give level 0 with 1.
    rig.load({1, 2, 3});
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(rig.scene().find("Levels/Level" + std::to_string(i))->activeSelf(), i == shown) << stored;
    EXPECT_EQ(rig.manager().currentTrainsToCollect, shown + 1) << stored;
  }
}

// The body matches both kinds the station looks for, so a single entry takes the count from 2 to
// 0, and the level still completes only once. The whole Train object is hidden, not just the car
// that touched.
TEST(TmFlow, StationCountsABodyThatIsBothKindsTwiceAndHidesItsTrain) {
  TmRig rig;
  rig.load({2}, [](Scene& s) {
    auto& station = s.createObject("Station");
    station.add<BoxCollider>().isTrigger = true;
    station.add<TMStation>().levelManager = s.find("Levels");
    auto& train = s.createObject("Train");
    TmRig::car(s, train, "Both").add<LocomotiveController>();
  });
  auto* car = rig.scene().find("Train/Both");
  rig.scene().find("Station")->get<TMStation>()->onTriggerEnter(*car->get<Collider>());
  EXPECT_FALSE(rig.scene().find("Train")->activeSelf());
  EXPECT_EQ(rig.manager().currentTrainsToCollect, 0);
  EXPECT_EQ(rig.count("L_C_12"), 1);
}

TEST(TmFlow, UnlockRuleAndWhereContinueLeads) {
  struct Case {
    int level, unlocked, expectedUnlocked, nextScene, storedAfter;
  };
  // Finishing the newest level unlocks the next (4 to 5, 12 to 13). Level 13 is the last of 14, so
  // nothing more unlocks and Continue leads to scene 0. Replaying level 3 with 7 unlocked leaves
  // the unlock alone and moves on to 4.
  for (Case c : {Case{4, 4, 5, 2, 5}, Case{12, 12, 13, 2, 13}, Case{13, 13, 13, 0, 13}, Case{3, 7, 7, 2, 4}}) {
    TmRig rig;
    rig.fx.store.setInt("CurrentTMLevel", c.level);
    rig.fx.store.setInt("TMLevelsUnlocked", c.unlocked);
    rig.load(std::vector<int>(14, 1));
    rig.flow().MissionComplete();
    EXPECT_EQ(rig.fx.store.getInt("TMLevelsUnlocked"), c.expectedUnlocked) << c.level;
    rig.flow().ContineGame();
    EXPECT_EQ(rig.fx.store.getInt("CurrentTMLevel"), c.storedAfter) << c.level;
    EXPECT_EQ(rig.fx.store.getInt("LvlCompleteAdCallDB"), 1);
    // Gives the requested scene change time to happen before the build index is read.
    rig.fx.frames(2);
    EXPECT_EQ(rig.scene().buildIndex(), c.nextScene) << c.level;
  }
}

TEST(TmFlow, StarsComeEveryThreeQuartersOfASecond) {
  TmRig rig;
  rig.load({1});
  rig.flow().MissionComplete();
  auto shown = [&] {
    int n = 0;
    // Each active star adds 1, as a bool converts to 0 or 1.
    for (auto* s : rig.flow().stars) n += s->activeSelf();
    return n;
  };
  EXPECT_EQ(shown(), 0);
  rig.fx.run(0.76);
  EXPECT_EQ(shown(), 1);
  // The total is now 2.26 seconds, just past the third star at 3 x 0.75 = 2.25.
  rig.fx.run(1.5);
  EXPECT_EQ(shown(), 3);
  EXPECT_TRUE(rig.flow().completePanel->activeSelf());
}

TEST(TmFlow, GameOverReportsEveryCallButShowsItsSequenceOnce) {
  TmRig rig;
  rig.load({1});
  rig.flow().GameOver();
  rig.flow().GameOver();
  EXPECT_EQ(rig.count("L_F_12"), 2);
  EXPECT_EQ(rig.scene().routines().count(), 1u);  // the second call started no second sequence
  EXPECT_TRUE(rig.flow().warningSign->activeSelf());
  // Brackets the delay: at 1.9 seconds the panel is still hidden, and at 2.1 it has replaced the
  // warning sign.
  rig.fx.run(1.9);
  EXPECT_FALSE(rig.flow().gameOverPanel->activeSelf());
  rig.fx.run(0.2);
  EXPECT_TRUE(rig.flow().gameOverPanel->activeSelf());
  EXPECT_FALSE(rig.flow().warningSign->activeSelf());
  EXPECT_EQ(rig.scene().routines().count(), 0u);  // only one sequence ran
}

TEST(TmFlow, WatchedRewardIsGrantedOnceForItsLocation) {
  struct Case {
    AdLocation location;
    int cash, unlocked, storedLevel;
  };
  // A cleared level adds 500 cash, a failed one moves both the unlock and the stored level from 5
  // to 6, and the main menu grants nothing here.
  for (Case c : {Case{AdLocation::LevelClear, 1500, 5, 5}, Case{AdLocation::LevelFail, 1000, 6, 6},
                 Case{AdLocation::MainMenu, 1000, 5, 5}}) {
    TmRig rig;
    rig.fx.store.setInt("CurrentCash", 1000);
    rig.fx.store.setInt("CurrentTMLevel", 5);
    rig.fx.store.setInt("TMLevelsUnlocked", 5);
    rig.load(std::vector<int>(14, 1));
    ZorvaAdCaller::SetAdCall(AdType::Reward, c.location, true);
    // Setting the flag by hand plays the part of a finished ad; the poll picks it up in the next
    // frame.
    rig.fx.store.setInt("RewardWacthed", 1);
    rig.fx.frames(1);
    EXPECT_EQ(rig.fx.store.getInt("CurrentCash"), c.cash);
    EXPECT_EQ(rig.fx.store.getInt("TMLevelsUnlocked"), c.unlocked);
    EXPECT_EQ(rig.fx.store.getInt("CurrentTMLevel"), c.storedLevel);
    rig.fx.frames(3);  // the poll keeps seeing the reward; nothing more is granted
    EXPECT_EQ(rig.fx.store.getInt("CurrentCash"), c.cash);
  }
}

// Pausing turns the listener off whatever the setting, but resuming turns it on again only if
// Sound is 1, so a muted player stays muted.
TEST(TmFlow, PauseSilencesAndResumeRestoresSoundOnlyWhenItIsOn) {
  for (int sound : {0, 1}) {
    TmRig rig;
    rig.fx.store.setInt("Sound", sound);
    rig.load({1}, [](Scene& s) { s.createObject("Ears").add<AudioListener>(); });
    auto* ears = rig.scene().find("Ears")->get<AudioListener>();
    rig.flow().PauseGame();
    EXPECT_EQ(rig.fx.engine.time().timeScale, 0.0f);
    EXPECT_FALSE(ears->enabled());
    rig.flow().ResumeGame();
    EXPECT_EQ(ears->enabled(), sound == 1);
    EXPECT_EQ(rig.fx.store.getInt("PauseAdCallDB"), 1);
  }
}

}  // namespace
}  // namespace railhead
