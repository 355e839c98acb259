#include <gtest/gtest.h>

#include "driving/DrivingFixture.h"
#include "driving/GameManager.h"
#include "platform/media/AudioListener.h"
#include "state/ZorvaAdCaller.h"

namespace railhead {
namespace {

class UiFlow : public ::testing::Test, public testing::DrivingScene {
 protected:
  void build(int level) {
    store.setInt("CurrentTrackLevel", level);
    loadLevel([](Scene& s) {
      addUi(s);
      s.createObject("Ears").add<AudioListener>();
    });
  }
  bool listening() { return scene().find("Ears")->get<AudioListener>()->enabled(); }
  // The advertising layer's reply to a rewarded video asked for at `location`.
  void rewardWatched(AdLocation location, int watched = 1) {
    ZorvaAdCaller::SetAdCall(AdType::Reward, location, true);
    store.setInt("RewardWacthed", watched);
  }
  // Runs a frame and then lets a requested scene load switch in.
  int sceneAfter(int framesToRun = 3) {
    frames(framesToRun);
    return scene().buildIndex();
  }
};

TEST_F(UiFlow, LevelStartResetsTimeHidesThePanelsAndReportsTheStart) {
  engine.time().timeScale = 0.0f;
  store.setInt("Sound", 0);
  build(3);
  EXPECT_EQ(engine.time().timeScale, 1.0f);
  EXPECT_EQ(ui().currentLevel, 3);
  for (const char* panel : {"UI/Pause", "UI/Complete", "UI/GameOver"}) EXPECT_FALSE(shown(panel)) << panel;
  EXPECT_EQ(count("L_S_3"), 1);
  EXPECT_FALSE(listening());
}

TEST_F(UiFlow, CompletionUnlocksByTheRuleAddsCashAndContinueLeadsOn) {
  struct Case {
    int level, unlocked;
    int unlockedAfter, storedAfter, nextScene;
  };
  for (Case c : {Case{3, 3, 4, 4, 1}, Case{1, 3, 3, 2, 1}, Case{11, 11, 11, 11, 0}}) {
    store.setInt("CurrentCash", 1000);
    store.setInt("LevelsUnlocked", c.unlocked);
    build(c.level);
    events.clear();
    ui().MissionComplete();
    EXPECT_EQ(store.getInt("LevelsUnlocked"), c.unlockedAfter) << c.level;
    EXPECT_EQ(store.getInt("CurrentCash"), 1500) << c.level;
    EXPECT_EQ(events, std::vector<std::string>{"L_C_" + std::to_string(c.level)});
    EXPECT_TRUE(shown("UI/Complete"));
    engine.time().timeScale = 2.0f;
    ui().ContineGame();
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_EQ(store.getInt("LvlCompleteAdCallDB"), 1);
    EXPECT_EQ(store.getInt("CurrentTrackLevel"), c.storedAfter) << c.level;
    EXPECT_TRUE(shown("UI/Loading"));
    EXPECT_EQ(sceneAfter(), c.nextScene) << c.level;
  }
}

TEST_F(UiFlow, StarsAppearThreeQuartersOfASecondApart) {
  build(0);
  ui().MissionComplete();
  auto stars = [&] {
    int n = 0;
    for (int i = 0; i < 3; ++i) n += shown("UI/Star" + std::to_string(i));
    return n;
  };
  EXPECT_EQ(stars(), 0);
  double at = 0;
  for (double starAt : {0.75, 1.5, 2.25}) {
    run(starAt - 0.05 - at);
    EXPECT_EQ(stars(), static_cast<int>(starAt / 0.75) - 1) << starAt;
    run(0.1);
    EXPECT_EQ(stars(), static_cast<int>(starAt / 0.75)) << starAt;
    at = starAt + 0.05;
  }
}

TEST_F(UiFlow, AWatchedRewardIsGrantedByItsLocation) {
  struct Case {
    const char* name;
    AdLocation location;
    int watched;
    int cash, unlocked, storedLevel;
  };
  const Case cases[] = {
      {"double cash", AdLocation::LevelClear, 1, 1500, 5, 5},
      {"skip level", AdLocation::LevelFailReward, 1, 1000, 6, 6},
      {"another location", AdLocation::LevelFail, 1, 1000, 5, 5},
      {"reply 2", AdLocation::LevelClear, 2, 1000, 5, 5},
  };
  for (const Case& c : cases) {
    store.setInt("CurrentCash", 1000);
    store.setInt("LevelsUnlocked", 5);
    build(5);
    rewardWatched(c.location, c.watched);
    frames(1);
    store.setInt("RewardWacthed", 0);  // as the advertising layer does before the next scene
    EXPECT_EQ(store.getInt("CurrentCash"), c.cash) << c.name;
    EXPECT_EQ(store.getInt("LevelsUnlocked"), c.unlocked) << c.name;
    EXPECT_EQ(store.getInt("CurrentTrackLevel"), c.storedLevel) << c.name;
    EXPECT_EQ(shown("UI/After"), c.cash == 1500) << c.name;
    EXPECT_EQ(shown("UI/Before"), c.cash != 1500) << c.name;
    EXPECT_EQ(count("L_C_5"), 0) << c.name;
    frames(3);
    EXPECT_EQ(count("L_S_6"), c.storedLevel == 6) << c.name;  // the skip loads the next level
    events.clear();
  }
}

TEST_F(UiFlow, OneRewardPerSceneHoweverLongThePollSeesTheReply) {
  store.setInt("CurrentCash", 1000);
  store.setInt("LevelsUnlocked", 2);
  build(2);
  rewardWatched(AdLocation::LevelClear);
  frames(5);
  EXPECT_EQ(store.getInt("CurrentCash"), 1500);
  ui().SkipLevel();  // the other reward, after the first
  EXPECT_EQ(store.getInt("LevelsUnlocked"), 2);
  EXPECT_EQ(store.getInt("CurrentTrackLevel"), 2);
  store.setInt("RewardWacthed", 0);

  store.setInt("CurrentCash", 1000);
  build(2);
  rewardWatched(AdLocation::LevelFailReward);
  frames(1);
  store.setInt("RewardWacthed", 0);
  EXPECT_EQ(store.getInt("LevelsUnlocked"), 3);
  ui().DoubleCash();  // and the reverse, before the next level comes in
  ui().SkipLevel();
  EXPECT_EQ(store.getInt("CurrentCash"), 1000);
  EXPECT_EQ(store.getInt("CurrentTrackLevel"), 3);
}

TEST_F(UiFlow, TheRewardFlagAloneAlsoCountsAndSkippingTheLastLevelGoesToTheMenu) {
  store.setInt("LevelsUnlocked", 11);
  store.setInt("RewardWacthed", 0);
  build(11);
  ZorvaAdCaller::SetAdCall(AdType::Reward, AdLocation::LevelFailReward, true);
  ZorvaAdCaller::SetAdCompleteCall(AdType::Reward, true);
  frames(1);
  ZorvaAdCaller::SetAdCompleteCall(AdType::Reward, false);
  EXPECT_TRUE(ui().rewarded);
  EXPECT_EQ(store.getInt("LevelsUnlocked"), 11);
  EXPECT_EQ(store.getInt("CurrentTrackLevel"), 11);
  EXPECT_EQ(sceneAfter(), 0);
}

TEST_F(UiFlow, PauseSilencesAndResumeRestoresSoundOnlyWhenItIsOn) {
  for (int sound : {0, 1}) {
    store.setInt("Sound", sound);
    store.setInt("PauseAdCallDB", 0);
    build(0);
    ui().PauseGame();
    EXPECT_EQ(engine.time().timeScale, 0.0f);
    EXPECT_TRUE(shown("UI/Pause"));
    EXPECT_FALSE(listening());
    EXPECT_EQ(store.getInt("PauseAdCallDB"), 1);
    ui().ResumeGame();
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_FALSE(shown("UI/Pause"));
    EXPECT_EQ(listening(), sound == 1) << sound;
  }
}

TEST_F(UiFlow, RestartReplaysTheLevelAndTheMenuButtonLeaves) {
  build(4);
  engine.time().timeScale = 0.0f;
  ui().ResetGame();
  EXPECT_EQ(engine.time().timeScale, 1.0f);
  EXPECT_EQ(store.getInt("LvlFailedAdCallDB"), 1);
  EXPECT_EQ(sceneAfter(), 1);
  EXPECT_EQ(store.getInt("CurrentTrackLevel"), 4);
  EXPECT_EQ(count("L_S_4"), 2);  // the level started again

  engine.time().timeScale = 0.0f;
  ui().GoToMainMenu();
  EXPECT_EQ(engine.time().timeScale, 1.0f);
  EXPECT_EQ(store.getInt("LoadAdCallDB"), 1);
  EXPECT_EQ(sceneAfter(), 0);
}

TEST_F(UiFlow, EveryGameOverReportsAndShowsThePanelOneAndAHalfSecondsLater) {
  build(2);
  ui().GameOver();
  run(1.0);
  ui().GameOver();
  EXPECT_EQ(count("L_F_2"), 2);
  run(0.4);
  EXPECT_FALSE(shown("UI/GameOver"));
  run(0.2);
  EXPECT_TRUE(shown("UI/GameOver"));
  EXPECT_EQ(engine.time().timeScale, 1.0f);
}

TEST_F(UiFlow, DetachingShowsTheCameraUntilThePlayerDrivesOnThenTheWagonsGo) {
  build(0);
  ui().EnableDetatchButton();
  EXPECT_TRUE(shown("UI/DetachButton"));
  ui().DisableDetatchButton();
  EXPECT_FALSE(shown("UI/DetachButton"));
  EXPECT_FALSE(shown("UI/Area0"));
  EXPECT_TRUE(shown("UI/DetachCam"));
  EXPECT_TRUE(shown("UI/ForwardHint"));
  run(5);  // waits for the throttle
  EXPECT_TRUE(shown("UI/DetachCam"));
  ui().joystick->value.y = 0.4f;
  frames(1);
  EXPECT_FALSE(shown("UI/ForwardHint"));
  EXPECT_FALSE(ui().hasDetached);
  run(0.9);
  EXPECT_TRUE(shown("UI/DetachCam"));
  run(0.2);
  EXPECT_FALSE(shown("UI/DetachCam"));
  EXPECT_TRUE(shown("UI/Wreck1"));
  run(2.0);
  EXPECT_FALSE(shown("UI/Wreck0"));
  EXPECT_FALSE(shown("UI/Wreck1"));
}

TEST_F(UiFlow, GameManagerCapsTheFrameRateTogglesSpeedAndShowsItsGameOver) {
  store.setInt("Mode", 7);
  loadLevel([](Scene& s) {
    auto& g = s.createObject("Game").add<GameManager>();
    g.player = &s.createObject("Player");
    g.mobileUI = &s.createObject("Controls");
    g.gameOverPanel = &s.createObject("GameOver");
    g.gameOverPanel->setActive(false);
  });
  EXPECT_EQ(store.getInt("Mode"), 7);  // an existing value is kept
  EXPECT_EQ(engine.time().targetFrameRate, 60);
  auto& g = *scene().findOne<GameManager>();
  for (auto [before, after] : {std::pair{1.0f, 2.0f}, std::pair{2.0f, 1.0f}, std::pair{0.0f, 1.0f}, std::pair{0.5f, 1.0f}}) {
    engine.time().timeScale = before;
    g.ToggleSpeed();
    EXPECT_EQ(engine.time().timeScale, after) << before;
  }
  g.GameOver();
  EXPECT_FALSE(shown("Player"));
  EXPECT_FALSE(shown("Controls"));
  EXPECT_TRUE(shown("GameOver"));

  store.deleteKey("Mode");
  loadLevel([](Scene& s) { s.createObject("Game").add<GameManager>(); });
  EXPECT_TRUE(store.hasKey("Mode"));
  EXPECT_EQ(store.getInt("Mode"), 0);
}

}  // namespace
}  // namespace railhead
