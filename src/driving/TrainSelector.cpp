/*
 * Keeps the visible locomotive, its wagons and the top speed of the controls in step with the
 * stored CurrentTrain. onStart() reads the index, show() applies it after hiding everything, and
 * SwitchTrain() moves it on, shows the result and stores it.
 */
#include "driving/TrainSelector.h"

#include "driving/TrainPlayerInput.h"
#include "platform/scene/SceneLists.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"
#include "platform/store/KeyValueStore.h"
#include "state/Keys.h"

namespace railhead {

void TrainSelector::onStart() {
  KeyValueStore& store = engine().store();
  // Writing the default makes the key exist for its other readers, such as TrainDeath and the
  // camera cycle, which read it without checking.
  if (!store.hasKey(keys::CurrentTrain)) store.setInt(keys::CurrentTrain, 0);
  currentTrain = store.getInt(keys::CurrentTrain);
  show();
}

void TrainSelector::show() {
  setAllShown(engines, false);
  setAllShown(train1Wagons, false);
  setAllShown(train2Wagons, false);
  setAllShown(train3Wagons, false);
  // The wagon lists are tied to the indexes 0, 1 and 2, so a fourth locomotive needs a branch here
  // as well as an entry in engines.
  const std::vector<GameObject*>* wagons = currentTrain == 0   ? &train1Wagons
                                           : currentTrain == 1 ? &train2Wagons
                                           : currentTrain == 2 ? &train3Wagons
                                                               : nullptr;
  if (!wagons) {  // any other value shows nothing
    logWarning("TrainSelector: there is no locomotive " + std::to_string(currentTrain) + " to show");
    return;
  }
  setEntryShown(engines, currentTrain, true, "TrainSelector.engines");
  setAllShown(*wagons, true);
  // A bought locomotive is a faster one: the controls drive it up to its own top speed.
  if (topSpeeds.empty() || !playerInput) return;
  // This replaces the full-throttle speed that TrainPlayerInput scales by the slider; if no entry
  // is found, the controls keep the value they had.
  if (const float* top = entryAt(topSpeeds, currentTrain, "TrainSelector.topSpeeds")) playerInput->originalmaxSpeed = *top;
}

void TrainSelector::SwitchTrain() {
  // Wraps round at the end: with 3 engines the order is 0, 1, 2, 0. The cast keeps the comparison
  // between signed numbers, and an empty list gives 0.
  currentTrain = currentTrain + 1 < static_cast<int>(engines.size()) ? currentTrain + 1 : 0;
  show();
  engine().store().setInt(keys::CurrentTrain, currentTrain);
}

RAILHEAD_COMPONENT(TrainSelector) {
  c.field("engines", &TrainSelector::engines)
      .field("train1Wagons", &TrainSelector::train1Wagons)
      .field("train2Wagons", &TrainSelector::train2Wagons)
      .field("train3Wagons", &TrainSelector::train3Wagons)
      .field("currentTrain", &TrainSelector::currentTrain)
      .field("topSpeeds", &TrainSelector::topSpeeds)
      .field("playerInput", &TrainSelector::playerInput)
      .op("SwitchTrain", &TrainSelector::SwitchTrain);
}

}  // namespace railhead
