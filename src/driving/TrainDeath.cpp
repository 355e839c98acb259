/*
 * Swaps the running train for its wreck and fails the level: Death() stops the physics of the
 * object it sits on, changes what is shown and then hands over to UIManager::GameOver().
 */
#include "driving/TrainDeath.h"

#include "driving/UIManager.h"
#include "platform/scene/SceneLists.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rail/LocomotiveController.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"
#include "platform/store/KeyValueStore.h"
#include "state/Keys.h"

namespace railhead {

void TrainDeath::Death() {
  if (auto* loco = get<LocomotiveController>()) loco->toggleEngines();
  if (auto* box = get<BoxCollider>()) box->setEnabled(false);
  if (auto* body = get<Rigidbody>()) body->isKinematic = true;
  setAllShown(objectsToDisable, false);
  // The stored selection picks the wreck, so deadTrains must keep the same order as the engines of
  // TrainSelector, which writes this key.
  setEntryShown(deadTrains, engine().store().getInt(keys::CurrentTrain), true, "TrainDeath.deadTrains");
  if (auto* ui = scene().findOne<UIManager>()) ui->GameOver();
}

RAILHEAD_COMPONENT(TrainDeath) {
  c.field("objectsToDisable", &TrainDeath::objectsToDisable)
      .field("deadTrains", &TrainDeath::deadTrains)
      .op("Death", &TrainDeath::Death);
}

}  // namespace railhead
