#include "tm/TMStation.h"

#include "platform/physics/Collider.h"
#include "platform/rail/LocomotiveController.h"
#include "platform/scenefile/Registry.h"
#include "tm/TMLevelsManager.h"

namespace railhead {

void TMStation::arrived(GameObject& car) {
  // Hiding the train root takes every car out of the scene, so the cars behind never arrive.
  GameObject* train = car.parent() ? car.parent() : &car;
  train->setActive(false);
  if (levelManager)
    if (auto* manager = levelManager->get<TMLevelsManager>()) manager->ATrainReached();
}

void TMStation::onTriggerEnter(Collider& other) {
  GameObject& body = other.gameObject();
  // Two independent checks: a car that is both kinds counts twice.
  if (body.get<LocomotiveController>()) arrived(body);
  if (body.compareTag("TMTrain")) arrived(body);
}

RAILHEAD_COMPONENT(TMStation) { c.required("levelManager", &TMStation::levelManager); }

}  // namespace railhead
