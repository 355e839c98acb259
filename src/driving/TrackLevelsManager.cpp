#include "driving/TrackLevelsManager.h"

#include "driving/UIManager.h"
#include "platform/scene/SceneLists.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"
#include "platform/store/KeyValueStore.h"
#include "state/Keys.h"

namespace railhead {

void TrackLevelsManager::onCreate() {
  KeyValueStore& store = engine().store();
  if (!store.hasKey(keys::CurrentTrackLevel)) store.setInt(keys::CurrentTrackLevel, 0);
  currentLevel = store.getInt(keys::CurrentTrackLevel);
}

void TrackLevelsManager::onStart() {
  // A stored level this scene has no layout for plays level 0 rather than an empty world.
  if (currentLevel < 0 || static_cast<size_t>(currentLevel) >= tracks.size()) {
    logWarning("TrackLevelsManager: no track for level " + std::to_string(currentLevel) + "; playing level 0");
    currentLevel = 0;
  }
  // 1
  setAllShown(tracks, false);
  setEntryShown(tracks, currentLevel, true, "TrackLevelsManager.tracks");
  // 2
  if (auto* start = entryAt(startPositions, currentLevel, "TrackLevelsManager.startPositions"); start && *start && Train) {
    Train->setPosition((*start)->transform().position());
    Train->setRotation((*start)->transform().rotation());
  }
  // 3
  showStationTrain();
  // 4
  setShown(animationArea, true);
  showScene(false, true, false);
  // 5
  setShown(mobileUI, false);
  setShown(skipButton, true);
  // 6
  start(EndAnimation());
}

void TrackLevelsManager::showStationTrain() {
  setAllShown(animationTrains, false);
  setEntryShown(animationTrains, engine().store().getInt(keys::CurrentTrain), true, "TrackLevelsManager.animationTrains");
  if (stationSurroundings.empty()) return;
  setAllShown(stationSurroundings, false);
  setEntryShown(stationSurroundings, currentLevel, true, "TrackLevelsManager.stationSurroundings");
}

void TrackLevelsManager::showScene(bool out, bool in, bool both) {
  setShown(outOnly, out);
  setShown(inOnly, in);
  setShown(inAndOutBoth, both);
}

Routine TrackLevelsManager::EndAnimation() {
  co_await seconds(10.0);
  SkipAnimation();
}

void TrackLevelsManager::SkipAnimation() {
  // A pending EndAnimation still applies this when its wait runs out: harmless, unless a later
  // station scene has started meanwhile, which it then ends early. The final scene is the
  // exception: it stays, and the controls with it stay hidden, until the scene is left, even
  // when the stop came within ten seconds of an earlier scene.
  if (finalSceneShown_) return;
  setShown(animationArea, false);
  setShown(mobileUI, true);
  setShown(skipButton, false);
}

void TrackLevelsManager::PlayMidAnimation() {
  showStationTrain();
  setShown(animationArea, true);
  showScene(false, false, true);
  setShown(mobileUI, false);
  setShown(skipButton, true);
  start(EndAnimation());
}

void TrackLevelsManager::PlayCompleteAnimation() {
  // No skip and no timer: the completion panel comes over it and the controls stay hidden.
  finalSceneShown_ = true;
  showStationTrain();
  setShown(animationArea, true);
  showScene(true, false, false);
  setShown(mobileUI, false);
}

void TrackLevelsManager::LeftTheStation() { start(BlinkStationText()); }

Routine TrackLevelsManager::BlinkStationText() {
  setShown(leftStationText, true);
  co_await seconds(0.5);
  setShown(leftStationText, false);
  co_await seconds(0.25);
  setShown(leftStationText, true);
  co_await seconds(0.5);
  setShown(leftStationText, false);
  if (auto* ui = scene().findOne<UIManager>()) ui->GameOver();
  co_await seconds(0.25);
  setShown(leftStationText, true);
  co_await seconds(0.5);
}

RAILHEAD_COMPONENT(TrackLevelsManager) {
  c.field("tracks", &TrackLevelsManager::tracks)
      .field("startPositions", &TrackLevelsManager::startPositions)
      .field("Train", &TrackLevelsManager::Train)
      .field("currentLevel", &TrackLevelsManager::currentLevel)
      .field("animationArea", &TrackLevelsManager::animationArea)
      .field("outOnly", &TrackLevelsManager::outOnly)
      .field("inOnly", &TrackLevelsManager::inOnly)
      .field("inAndOutBoth", &TrackLevelsManager::inAndOutBoth)
      .field("animationTrains", &TrackLevelsManager::animationTrains)
      .field("stationSurroundings", &TrackLevelsManager::stationSurroundings)
      .field("mobileUI", &TrackLevelsManager::mobileUI)
      .field("skipButton", &TrackLevelsManager::skipButton)
      .field("leftStationText", &TrackLevelsManager::leftStationText)
      .op("PlayMidAnimation", &TrackLevelsManager::PlayMidAnimation)
      .op("PlayCompleteAnimation", &TrackLevelsManager::PlayCompleteAnimation)
      .op("LeftTheStation", &TrackLevelsManager::LeftTheStation)
      .op("SkipAnimation", &TrackLevelsManager::SkipAnimation);
}

}  // namespace railhead
