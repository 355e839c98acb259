#include "tm/UITMManager.h"

#include "menu/LoadingPanel.h"
#include "platform/scene/SceneLists.h"
#include "platform/media/AudioListener.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"
#include "platform/store/KeyValueStore.h"
#include "state/CustomAnalytics.h"
#include "state/Progress.h"
#include "state/Keys.h"

namespace railhead {

namespace {
// TM levels share the analytics number space with the driving levels, after them.
constexpr int kAnalyticsOffset = kDrivingLevels;
constexpr int kLastLevel = kTmLevels - 1;
}  // namespace

std::string UITMManager::eventName(const char* prefix) const {
  return std::string(prefix) + std::to_string(engine().store().getInt(keys::CurrentTMLevel) + kAnalyticsOffset);
}

void UITMManager::onStart() {
  engine().time().timeScale = 1.0f;
  KeyValueStore& store = engine().store();
  currentLevel = store.getInt(keys::CurrentTMLevel);
  setShown(pausePanel, false);
  setShown(completePanel, false);
  setShown(gameOverPanel, false);
  if (store.getInt(keys::Sound) == 0) AudioListener::setAll(scene(), false);
  int musicSetting = store.getInt(keys::Music);
  if (musicSetting == 0)
    setShown(music, false);
  else if (musicSetting == 1)
    setShown(music, true);
  CustomAnalytics::eventMessage(eventName("L_S_"));
}

void UITMManager::update() {
  // Runs while paused too; `rewarded` grants at most one reward per scene.
  if (!rewardEarned(engine().store())) return;
  switch (ZorvaAdCaller::lastAdLocation) {
    case AdLocation::LevelClear:
      DoubleCash();
      break;
    case AdLocation::LevelFail:
      SkipLevel();
      break;
    default:
      break;
  }
}

void UITMManager::PauseGame() {
  ZorvaAdCaller::SetAdCall(AdType::Interstitial, AdLocation::LevelPause, true);
  AudioListener::setAll(scene(), false);
  setShown(pausePanel, true);
  engine().time().timeScale = 0.0f;
}

void UITMManager::ResumeGame() {
  engine().time().timeScale = 1.0f;
  setShown(pausePanel, false);
  if (engine().store().getInt(keys::Sound) == 1) AudioListener::setAll(scene(), true);
}

void UITMManager::ContineGame() {
  engine().time().timeScale = 1.0f;
  ZorvaAdCaller::SetAdCall(AdType::Interstitial, AdLocation::LevelClear, true);
  if (currentLevel <= kLastLevel - 1) engine().store().setInt(keys::CurrentTMLevel, currentLevel + 1);
  LoadingPanel::showAndLoad(loadingScreen, currentLevel == kLastLevel ? kMenuScene : kTmScene);
}

void UITMManager::ResetGame() {
  engine().time().timeScale = 1.0f;
  LoadingPanel::showAndLoad(loadingScreen, kTmScene);
  ZorvaAdCaller::SetAdCall(AdType::Interstitial, AdLocation::LevelFail, true);
}

void UITMManager::GoToMainMenu() {
  engine().time().timeScale = 1.0f;
  LoadingPanel::showAndLoad(loadingScreen, kMenuScene);
  ZorvaAdCaller::SetAdCall(AdType::Interstitial, AdLocation::MainMenu, true);
}

void UITMManager::RewardDouble() { ZorvaAdCaller::SetAdCall(AdType::Reward, AdLocation::LevelClear, true); }

void UITMManager::RewardSkip() { ZorvaAdCaller::SetAdCall(AdType::Reward, AdLocation::LevelFail, true); }

void UITMManager::unlockNext() { unlockAfter(engine().store(), keys::TMLevelsUnlocked, currentLevel, kLastLevel - 1); }

void UITMManager::MissionComplete() {
  // Once the level is decided it stays decided: a train that rolls in after a crash wins
  // nothing, and later arrivals after a win pay no second time.
  if (isGameOver) return;
  isGameOver = true;
  setAllShown(stars, false);
  unlockNext();
  start(showStars());
  setShown(completePanel, true);
  addCash(engine().store(), 500);
  CustomAnalytics::eventMessage(eventName("L_C_"));
}

Routine UITMManager::showStars() {
  for (GameObject* star : stars) {
    co_await seconds(0.75);
    setShown(star, true);
  }
}

void UITMManager::GameOver() {
  CustomAnalytics::eventMessage(eventName("L_F_"));
  if (isGameOver) return;
  start(showGameOver());
  isGameOver = true;
  setShown(warningSign, true);
}

Routine UITMManager::showGameOver() {
  co_await seconds(2.0);
  setShown(gameOverPanel, true);
  setShown(warningSign, false);
}

void UITMManager::DoubleCash() {
  if (rewarded) return;
  setShown(beforeReward, false);
  setShown(afterReward, true);
  addCash(engine().store(), 500);
  rewarded = true;
}

void UITMManager::SkipLevel() {
  if (rewarded) return;
  unlockNext();
  ContineGame();
  rewarded = true;
}

RAILHEAD_COMPONENT(UITMManager) {
  c.field("pausePanel", &UITMManager::pausePanel)
      .field("completePanel", &UITMManager::completePanel)
      .field("gameOverPanel", &UITMManager::gameOverPanel)
      .field("stars", &UITMManager::stars)
      .field("currentLevel", &UITMManager::currentLevel)
      .field("loadingScreen", &UITMManager::loadingScreen)
      .field("isGameOver", &UITMManager::isGameOver)
      .field("warningSign", &UITMManager::warningSign)
      .field("music", &UITMManager::music)
      .field("beforeReward", &UITMManager::beforeReward)
      .field("afterReward", &UITMManager::afterReward)
      .field("rewarded", &UITMManager::rewarded)
      .op("PauseGame", &UITMManager::PauseGame)
      .op("ResumeGame", &UITMManager::ResumeGame)
      .op("ContineGame", &UITMManager::ContineGame)
      .op("ResetGame", &UITMManager::ResetGame)
      .op("GoToMainMenu", &UITMManager::GoToMainMenu)
      .op("RewardDouble", &UITMManager::RewardDouble)
      .op("RewardSkip", &UITMManager::RewardSkip)
      .op("MissionComplete", &UITMManager::MissionComplete)
      .op("GameOver", &UITMManager::GameOver);
}

}  // namespace railhead
