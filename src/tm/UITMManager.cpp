#include "tm/UITMManager.h"

#include "level/MedalBadge.h"
#include "platform/ui/Text.h"

#include "platform/scene/SceneLists.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"
#include "platform/store/KeyValueStore.h"
#include "state/Keys.h"

namespace railhead {

namespace {
// TM levels share the analytics number space with the driving levels, after them.
constexpr LevelRules kTMRules{keys::CurrentTMLevel, keys::TMLevelsUnlocked, kTMLevels, kTMScene,
                              /*eventOffset=*/kDrivingLevels, AdLocation::LevelFail, kTMRecords,
                              /*askBeforeLeaving=*/false};
}  // namespace

UITMManager::UITMManager() : LevelFlow(kTMRules) {}

void UITMManager::onStart() {
  LevelFlow::onStart();
  startedAt_ = engine().time().time;
  // Any other value leaves the music as the scene has it.
  int musicSetting = engine().store().getInt(keys::Music);
  if (musicSetting == 0)
    setShown(music, false);
  else if (musicSetting == 1)
    setShown(music, true);
}

void UITMManager::MissionComplete() {
  // Once the level is decided it stays decided: a train that rolls in after a crash wins
  // nothing, and later arrivals after a win pay no second time.
  if (isGameOver) return;
  isGameOver = true;
  completeLevel(LevelRun{engine().time().time - startedAt_, std::nullopt});
}

void UITMManager::GameOver() {
  reportFailure();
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
      .field("pars", &UITMManager::pars)
      .field("timeText", &UITMManager::timeText)
      .field("stopText", &UITMManager::stopText)
      .field("nextMedalText", &UITMManager::nextMedalText)
      .field("medal", &UITMManager::medal)
      .field("newRecord", &UITMManager::newRecord)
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
