/*
 * Adds to LevelFlow the drive clock, the failure panel and the detaching of wagons. update adds
 * frame time until finalStop freezes the clock, and MissionComplete passes time and stop distance
 * to completeLevel. A failing part calls explainFailure and then GameOver, whose routine shows the
 * panel after a delay. Detaching is split: DisableDetatchButton sets hasDetached, and update waits
 * for forward throttle before the wagons are hidden.
 */
#include "driving/UIManager.h"

#include "level/MedalBadge.h"

#include "state/GameTexts.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneLists.h"
#include "platform/scenefile/Registry.h"
#include "platform/ui/Text.h"
#include "platform/ui/ThrottleSlider.h"
#include "state/Keys.h"

namespace railhead {

namespace {
constexpr LevelRules kDrivingRules{keys::CurrentTrackLevel, keys::LevelsUnlocked, kDrivingLevels, kDrivingScene,
                               /*eventOffset=*/0, AdLocation::LevelFailReward, kDrivingRecords,
                               /*askBeforeLeaving=*/true};
}  // namespace

UIManager::UIManager() : LevelFlow(kDrivingRules) {}


void UIManager::update() {
  // The clock also stands still while a parent of the controls is hidden; without controls set,
  // drivenFor_ stays 0.
  if (!stopped_ && controls && controls->activeInHierarchy()) drivenFor_ += engine().time().deltaTime;
  // Waits for the first forward throttle after detaching; clearing hasDetached makes DisableWagons
  // start once per detach rather than on every frame the slider is held.
  if (hasDetached && joystick && joystick->vertical() > 0.0f) {
    setShown(forwardInstuction, false);
    start(DisableWagons());
    hasDetached = false;
  }
  LevelFlow::update();
}

// Only the first call counts, so a second stop cannot overwrite the recorded distance. An empty
// metresFromMark still stops the clock.
void UIManager::finalStop(std::optional<double> metresFromMark) {
  if (stopped_) return;
  stopped_ = true;
  stopMetres_ = metresFromMark;
}

void UIManager::MissionComplete() { completeLevel(LevelRun{drivenFor_, stopMetres_}); }

void UIManager::GameOver() {
  // No guard: the failing parts stop the train themselves; each call shows the panel again.
  start(ShowGameOverPanel());
  reportFailure();
}

// An empty reason leaves the slot open for a later caller.
void UIManager::explainFailure(std::string reason) {
  if (failureReason_.empty()) failureReason_ = std::move(reason);
}

Routine UIManager::ShowGameOverPanel() {
  co_await seconds(1.5);
  // Read after the wait, so a reason told within 1.5 s after GameOver still reaches the panel.
  if (failureReasonText)
    failureReasonText->text = failureReason_.empty() ? gameTexts(engine()).text("fail.unknown") : failureReason_;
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

// The detach camera goes after 1 s and the wagons 2 s later, 3 s after the throttle was pushed, so
// they are still there when that camera is switched off.
Routine UIManager::DisableWagons() {
  co_await seconds(1.0);
  setShown(detachCam, false);
  co_await seconds(2.0);
  setAllShown(wagons, false);
}

// drivenFor and failureReason are registered read-only: their values change through update and
// explainFailure.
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
      .field("controls", &UIManager::controls)
      .field("pars", &UIManager::pars)
      .field("timeText", &UIManager::timeText)
      .field("stopText", &UIManager::stopText)
      .field("nextMedalText", &UIManager::nextMedalText)
      .field("medal", &UIManager::medal)
      .field("newRecord", &UIManager::newRecord)
      .readOnly<double>("drivenFor", [](const UIManager& u) { return u.drivenFor(); })
      .readOnly<std::string>("failureReason", [](const UIManager& u) { return u.failureReason(); })
      .op("GameOver", &UIManager::GameOver)
      .op("EnableDetatchButton", &UIManager::EnableDetatchButton)
      .op("DisableDetatchButton", &UIManager::DisableDetatchButton);
}

}  // namespace railhead
