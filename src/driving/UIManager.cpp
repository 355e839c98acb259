#include "driving/UIManager.h"

#include "menu/LoadingPanel.h"
#include "platform/scene/SceneLists.h"
#include "platform/media/AudioListener.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "platform/ui/ThrottleSlider.h"
#include "state/CustomAnalytics.h"
#include "state/Progress.h"
#include "state/Keys.h"

namespace railhead {

namespace {
constexpr int kLastLevel = kDrivingLevels - 1;
}  // namespace

std::string UIManager::eventName(const char* prefix) const {
  return std::string(prefix) + std::to_string(engine().store().getInt(keys::CurrentTrackLevel));
}

void UIManager::onStart() {
  engine().time().timeScale = 1.0f;
  currentLevel = engine().store().getInt(keys::CurrentTrackLevel);
  setShown(pausePanel, false);
  setShown(completePanel, false);
  setShown(gameOverPanel, false);
  CustomAnalytics::eventMessage(eventName("L_S_"));
  if (engine().store().getInt(keys::Sound) == 0) AudioListener::setAll(scene(), false);
}

void UIManager::update() {
  if (hasDetached && joystick && joystick->vertical() > 0.0f) {
    setShown(forwardInstuction, false);
    start(DisableWagons());
    hasDetached = false;
  }
  // The poll never clears the reply; `rewarded` keeps a second grant out of this scene.
  if (!rewardEarned(engine().store())) return;
  switch (ZorvaAdCaller::lastAdLocation) {
    case AdLocation::LevelClear:
      DoubleCash();
      break;
    case AdLocation::LevelFailReward:
      SkipLevel();
      break;
    default:
      break;
  }
}

void UIManager::PauseGame() {
  ZorvaAdCaller::SetAdCall(AdType::Interstitial, AdLocation::LevelPause, true);
  AudioListener::setAll(scene(), false);
  setShown(pausePanel, true);
  engine().time().timeScale = 0.0f;
}

void UIManager::ResumeGame() {
  engine().time().timeScale = 1.0f;
  setShown(pausePanel, false);
  if (engine().store().getInt(keys::Sound) == 1) AudioListener::setAll(scene(), true);
}

void UIManager::ResetGame() {
  engine().time().timeScale = 1.0f;
  ZorvaAdCaller::SetAdCall(AdType::Interstitial, AdLocation::LevelFail, true);
  LoadingPanel::showAndLoad(loadingScreen, kDrivingScene);
}

void UIManager::GoToMainMenu() {
  engine().time().timeScale = 1.0f;
  ZorvaAdCaller::SetAdCall(AdType::Interstitial, AdLocation::MainMenu, true);
  LoadingPanel::showAndLoad(loadingScreen, kMenuScene);
}

void UIManager::ContineGame() {
  engine().time().timeScale = 1.0f;
  ZorvaAdCaller::SetAdCall(AdType::Interstitial, AdLocation::LevelClear, true);
  if (currentLevel <= kLastLevel - 1) {
    engine().store().setInt(keys::CurrentTrackLevel, currentLevel + 1);
    LoadingPanel::showAndLoad(loadingScreen, kDrivingScene);
  } else {
    LoadingPanel::showAndLoad(loadingScreen, kMenuScene);  // after the last level; the key stays
  }
}

void UIManager::RewardDouble() { ZorvaAdCaller::SetAdCall(AdType::Reward, AdLocation::LevelClear, true); }

void UIManager::RewardSkip() { ZorvaAdCaller::SetAdCall(AdType::Reward, AdLocation::LevelFailReward, true); }

void UIManager::DoubleCash() {
  if (rewarded) return;
  setShown(beforeReward, false);
  setShown(afterReward, true);
  addCash(engine().store(), 500);
  rewarded = true;
}

void UIManager::SkipLevel() {
  if (rewarded) return;
  // A skipped level earns no cash and no completion event.
  unlockAfter(engine().store(), keys::LevelsUnlocked, currentLevel, kLastLevel - 1);
  ContineGame();
  rewarded = true;
}

void UIManager::MissionComplete() {
  setAllShown(stars, false);
  unlockAfter(engine().store(), keys::LevelsUnlocked, currentLevel, kLastLevel - 1);
  start(ShowStars());
  setShown(completePanel, true);
  addCash(engine().store(), 500);
  CustomAnalytics::eventMessage(eventName("L_C_"));
}

Routine UIManager::ShowStars() {
  // Every level is rated with all its stars.
  for (GameObject* star : stars) {
    co_await seconds(0.75);
    setShown(star, true);
  }
}

void UIManager::GameOver() {
  // No guard: the failing parts stop the train themselves; each call shows the panel again.
  start(ShowGameOverPanel());
  CustomAnalytics::eventMessage(eventName("L_F_"));
}

void UIManager::explainFailure(std::string reason) {
  if (failureReason_.empty()) failureReason_ = std::move(reason);
}

Routine UIManager::ShowGameOverPanel() {
  co_await seconds(1.5);
  if (failureReasonText)
    failureReasonText->text = failureReason_.empty() ? std::string("The train could not go on.") : failureReason_;
  setShown(gameOverPanel, true);
}

void UIManager::EnableDetatchButton() { setShown(detatchButton, true); }

void UIManager::DisableDetatchButton() {
  setAllShown(detatchAreas, false);
  setShown(detatchButton, false);
  setShown(detachCam, true);
  hasDetached = true;
  setShown(forwardInstuction, true);
}

Routine UIManager::DisableWagons() {
  co_await seconds(1.0);
  setShown(detachCam, false);
  co_await seconds(2.0);
  setAllShown(wagons, false);
}

RAILHEAD_COMPONENT(UIManager) {
  c.field("pausePanel", &UIManager::pausePanel)
      .field("completePanel", &UIManager::completePanel)
      .field("gameOverPanel", &UIManager::gameOverPanel)
      .field("stars", &UIManager::stars)
      .field("starValue", &UIManager::starValue)
      .field("currentLevel", &UIManager::currentLevel)
      .field("loadingScreen", &UIManager::loadingScreen)
      .field("detatchButton", &UIManager::detatchButton)
      .field("detatchAreas", &UIManager::detatchAreas)
      .field("wagons", &UIManager::wagons)
      .field("detachCam", &UIManager::detachCam)
      .field("hasDetached", &UIManager::hasDetached)
      .field("joystick", &UIManager::joystick)
      .field("forwardInstuction", &UIManager::forwardInstuction)
      .field("beforeReward", &UIManager::beforeReward)
      .field("afterReward", &UIManager::afterReward)
      .field("rewarded", &UIManager::rewarded)
      .op("PauseGame", &UIManager::PauseGame)
      .op("ResumeGame", &UIManager::ResumeGame)
      .op("ResetGame", &UIManager::ResetGame)
      .op("GoToMainMenu", &UIManager::GoToMainMenu)
      .op("ContineGame", &UIManager::ContineGame)
      .op("RewardDouble", &UIManager::RewardDouble)
      .op("RewardSkip", &UIManager::RewardSkip)
      .op("DoubleCash", &UIManager::DoubleCash)
      .op("SkipLevel", &UIManager::SkipLevel)
      .op("MissionComplete", &UIManager::MissionComplete)
      .field("failureReasonText", &UIManager::failureReasonText)
      .readOnly<std::string>("failureReason", [](const UIManager& u) { return u.failureReason(); })
      .op("GameOver", &UIManager::GameOver)
      .op("EnableDetatchButton", &UIManager::EnableDetatchButton)
      .op("DisableDetatchButton", &UIManager::DisableDetatchButton);
}

}  // namespace railhead
