/*
 * Runs a TM level from its set-up to its last train. onCreate picks the camera control and fetches
 * the chosen level from the store, onStart shows that level's objects and sets how many trains
 * must arrive, and ATrainReached counts them down until the mission is complete. Changing level
 * goes through the store and a scene load, not through the objects already on show.
 */
#include "tm/TMLevelsManager.h"

#include "camera/CameraPan.h"
#include "camera/PerspectivePan.h"
#include "platform/scene/SceneLists.h"
#include "platform/media/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "tm/UITMManager.h"
#include "state/Keys.h"

namespace railhead {

void TMLevelsManager::onCreate() {
  engine().time().targetFrameRate = 90;
  // Without a camera this is false, so the perspective pan is the one enabled.
  const bool ortho = cam && cam->orthographic;
  if (orthoStuff)
    if (auto* pan = orthoStuff->get<CameraPan>()) pan->setEnabled(ortho);
  if (perspectiveStuff)
    if (auto* pan = perspectiveStuff->get<PerspectivePan>()) pan->setEnabled(!ortho);
  KeyValueStore& store = engine().store();
  if (!store.hasKey(keys::CurrentTMLevel)) store.setInt(keys::CurrentTMLevel, 0);
  // The stored level replaces whatever the scene file gave this field.
  currentTMLevel = store.getInt(keys::CurrentTMLevel);
}

void TMLevelsManager::onStart() {
  // All levels are hidden before one is shown, so the result does not depend on which were visible
  // in the scene.
  setAllShown(levels, false);
  setAllShown(levelStopers, false);
  // A stored level this scene has no content for plays level 0 rather than an empty map.
  if (currentTMLevel < 0 || static_cast<size_t>(currentTMLevel) >= levels.size()) {
    logWarning("TMLevelsManager: no level " + std::to_string(currentTMLevel) + " in this scene; playing level 0");
    currentTMLevel = 0;
  }
  const int* count = entryAt(levelTrains, currentTMLevel, "TMLevelsManager.levelTrains");
  // A level without an entry starts at 0, so its first arrival already completes the mission.
  currentTrainsToCollect = count ? *count : 0;
  setEntryShown(levels, currentTMLevel, true, "TMLevelsManager.levels");
  setEntryShown(levelStopers, currentTMLevel, true, "TMLevelsManager.levelStopers");
  showCount();
}

void TMLevelsManager::ATrainReached() {
  currentTrainsToCollect -= 1;
  if (currentTrainsToCollect <= 0) {
    if (auto* ui = scene().findOne<UITMManager>()) ui->MissionComplete();
    log("Completed!");
  }
  showCount();
}

void TMLevelsManager::LoadLevel(int id) {
  // Stored before the load because onCreate takes the level from there. The id is not checked
  // here: onStart falls back to level 0 for one the scene lacks.
  engine().store().setInt(keys::CurrentTMLevel, id);
  engine().loadScene(kTMScene);
}

void TMLevelsManager::showCount() {
  if (trainText) trainText->text = "Remaining Trains: " + std::to_string(currentTrainsToCollect);
}

RAILHEAD_COMPONENT(TMLevelsManager) {
  c.field("levels", &TMLevelsManager::levels)
      .field("levelStopers", &TMLevelsManager::levelStopers)
      .field("currentTMLevel", &TMLevelsManager::currentTMLevel)
      .field("perspectiveStuff", &TMLevelsManager::perspectiveStuff)
      .field("orthoStuff", &TMLevelsManager::orthoStuff)
      .field("cam", &TMLevelsManager::cam)
      .field("currentTrainsToCollect", &TMLevelsManager::currentTrainsToCollect)
      .field("levelTrains", &TMLevelsManager::levelTrains)
      .field("trainText", &TMLevelsManager::trainText)
      .field("explosionOccured", &TMLevelsManager::explosionOccured)
      .op("ATrainReached", &TMLevelsManager::ATrainReached)
      .op("LoadLevel", &TMLevelsManager::LoadLevel);
}

}  // namespace railhead
