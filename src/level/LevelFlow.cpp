/*
 * Runs a level from start to exit for whichever mode supplied the LevelRules. The store carries
 * the level number between scenes: onStart reads it into currentLevel, and continuing writes the
 * next number before the load begins. A win passes through completeLevel, which unlocks, records,
 * shows and pays. Rewarded videos take a longer way: a button raises the request, update polls for
 * the reply, and the grant it picks runs once because of the rewarded flag.
 */
#include "level/LevelFlow.h"

#include "level/MedalBadge.h"
#include "menu/LoadingPanel.h"
#include "platform/base/Log.h"
#include "platform/media/AudioListener.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneLists.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "state/CustomAnalytics.h"
#include "state/GameTexts.h"
#include "state/Keys.h"
#include "state/Progress.h"

namespace railhead {

namespace {
constexpr int kCashPerWin = 500;
}  // namespace

// Takes the level from the store, not from currentLevel, and adds the mode's offset: stored level
// 3 with an offset of 100 gives "L_S_103" for the prefix "L_S_".
std::string LevelFlow::eventName(const char* prefix) const {
  return std::string(prefix) + std::to_string(rules_.level.read(engine().store()) + rules_.eventOffset);
}

void LevelFlow::onStart() {
  engine().time().timeScale = 1.0f;
  // Read within the mode's levels: a stored level out of range plays the first one.
  currentLevel = rules_.level.read(engine().store());
  setShown(pausePanel, false);
  setShown(completePanel, false);
  setShown(gameOverPanel, false);
  // Sound is only ever turned off here; with the switch on, the listeners stay as the scene has
  // them.
  if (engine().store().getInt(keys::Sound) == 0) AudioListener::setAll(scene(), false);
  CustomAnalytics::eventMessage(eventName("L_S_"));
}

void LevelFlow::update() {
  // The reply stays set after a grant, so the calls below repeat each frame and rely on rewarded
  // to act once.
  if (!rewardEarned(engine().store())) return;
  // The reply does not say what it was for; the location of the last request decides between the
  // two rewards.
  AdLocation location = ZorvaAdCaller::lastAdLocation;
  if (location == AdLocation::LevelClear)
    DoubleCash();
  else if (location == rules_.failReward)
    SkipLevel();
}

// Time scale 0 halts whatever waits on game time, while update goes on polling for rewards.
void LevelFlow::PauseGame() {
  ZorvaAdCaller::SetAdCall(AdType::Interstitial, AdLocation::LevelPause, true);
  AudioListener::setAll(scene(), false);
  setShown(pausePanel, true);
  engine().time().timeScale = 0.0f;
}

void LevelFlow::ResumeGame() {
  engine().time().timeScale = 1.0f;
  setShown(pausePanel, false);
  // With sound switched off the game stays silent.
  if (engine().store().getInt(keys::Sound) == 1) AudioListener::setAll(scene(), true);
}

void LevelFlow::leaveTo(int scene, AdLocation location) {
  // The pause panel leads here with the time scale at 0, so it is put back before the next scene
  // loads.
  engine().time().timeScale = 1.0f;
  if (rules_.askBeforeLeaving) ZorvaAdCaller::SetAdCall(AdType::Interstitial, location, true);
  LoadingPanel::showAndLoad(engine(), loadingScreen, scene);
  if (!rules_.askBeforeLeaving) ZorvaAdCaller::SetAdCall(AdType::Interstitial, location, true);
}

void LevelFlow::ResetGame() { leaveTo(rules_.scene, AdLocation::LevelFail); }  // the stored level plays again

void LevelFlow::GoToMainMenu() { leaveTo(kMenuScene, AdLocation::MainMenu); }

void LevelFlow::ContineGame() {
  engine().time().timeScale = 1.0f;
  ZorvaAdCaller::SetAdCall(AdType::Interstitial, AdLocation::LevelClear, true);
  // Continue never asks whether the next level is unlocked: a skip has just unlocked it.
  if (currentLevel < rules_.levels - 1) {
    // Must be stored before the load, since the reloaded scene takes its level from there. With 10
    // levels, level 8 stores 9 and plays on, while level 9 goes to the menu.
    engine().store().setInt(rules_.level, currentLevel + 1);
    LoadingPanel::showAndLoad(engine(), loadingScreen, rules_.scene);
  } else {
    LoadingPanel::showAndLoad(engine(), loadingScreen, kMenuScene);
  }
}

void LevelFlow::RewardDouble() { ZorvaAdCaller::SetAdCall(AdType::Reward, AdLocation::LevelClear, true); }

void LevelFlow::RewardSkip() { ZorvaAdCaller::SetAdCall(AdType::Reward, rules_.failReward, true); }

// Adds a second payment to the one completeLevel already made, so a doubled win brings 500 + 500 =
// 1000.
void LevelFlow::DoubleCash() {
  if (rewarded) return;
  setShown(beforeReward, false);
  setShown(afterReward, true);
  addCash(engine().store(), kCashPerWin);
  rewarded = true;
}

// The load takes frames during which update keeps calling this; the flag stops a second load from
// being started.
void LevelFlow::SkipLevel() {
  if (rewarded) return;
  // A skipped level earns no cash and no completion event.
  unlockNext();
  ContineGame();
  rewarded = true;
}

// The limit handed over is the last level with another after it: 8 in a mode of 10 levels,
// numbered 0 to 9.
void LevelFlow::unlockNext() { unlockAfter(engine().store(), rules_.unlocked, currentLevel, rules_.levels - 2); }

void LevelFlow::completeLevel(const LevelRun& run) {
  // Hidden before showStars starts, so the stars can appear one at a time on the finished panel.
  setAllShown(stars, false);
  unlockNext();
  start(showStars());
  showResults(run);
  setShown(completePanel, true);
  addCash(engine().store(), kCashPerWin);
  CustomAnalytics::eventMessage(eventName("L_C_"));
}

Routine LevelFlow::showStars() {
  // Every level is rated with all its stars.
  for (GameObject* star : stars) {
    // The wait comes before each star, so three stars appear 0.75, 1.5 and 2.25 seconds after the
    // win.
    co_await seconds(0.75);
    setShown(star, true);
  }
}

// Keeps the run first, because the medal and the new-record mark shown below come from that
// outcome. Each label is optional, and the record is kept whether or not the panel has them.
void LevelFlow::showResults(const LevelRun& run) {
  const float* par = entryAt(pars, currentLevel, "LevelFlow.pars");
  // A level without a par is still recorded; it earns bronze at best.
  RecordOutcome outcome = keepRecord(engine().store(), rules_.records, currentLevel, run, par ? *par : 0.0);
  const TextTable& texts = gameTexts(engine());
  const std::string point = texts.text("result.decimal_point");
  std::string time = clockText(tenthsOf(run.seconds), point);
  if (timeText)
    timeText->text = par ? texts.format("result.time_par", {{"time", time}, {"par", clockText(tenthsOf(*par), point)}})
                         : texts.format("result.time", {{"time", time}});
  if (stopText)
    stopText->text = run.stopMetres ? texts.format("result.stop", {{"metres", metresText(*run.stopMetres, point)}}) : "";
  if (nextMedalText) {
    // A mode that keeps no stops gets its own wording for the medal after bronze, since its runs
    // have no stop to improve.
    const bool stops = !rules_.records.stops.empty();
    const char* next = outcome.medal == Medal::Gold      ? nullptr
                       : outcome.medal == Medal::Silver  ? "result.next_gold"
                       : stops                           ? "result.next_silver"
                                                         : "result.next_gold_tm";
    nextMedalText->text = next ? texts.text(next) : "";
  }
  if (medal) medal->show(outcome.medal);
  setShown(newRecord, outcome.newRecord);
  // Whole tenths split without rounding again: 834 becomes 83 and 4, logged as "83.4 s".
  const int32_t tenths = tenthsOf(run.seconds);
  log("record: level " + std::to_string(currentLevel) + " won in " + std::to_string(tenths / 10) + "." +
      std::to_string(tenths % 10) + " s" +
      (run.stopMetres ? ", " + metresText(*run.stopMetres) + " m from the stop mark" : "") + ", medal " +
      std::to_string(static_cast<int>(outcome.medal)) + (outcome.newRecord ? ", a new record" : ""));
}

void LevelFlow::reportFailure() { CustomAnalytics::eventMessage(eventName("L_F_")); }

}  // namespace railhead
