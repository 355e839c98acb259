/*
 * Turns the first entry into a crossing's trigger into a release of its traffic, a change of
 * lights and a timed warning. The trigger is used up first, then a locomotive enables the waiting
 * vehicles, and the warning routine starts whatever entered.
 */
#include "driving/CrossingEnablers.h"

#include "driving/CrossingVehicle.h"
#include "platform/scene/SceneLists.h"
#include "platform/physics/Collider.h"
#include "platform/rail/LocomotiveController.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

namespace {
// A crossing's volume is one-shot: its collider goes off at the first entry, for the level.
bool consume(Component& trigger, const Collider& other) {
  // Comes before the locomotive test, so another body also uses up the trigger, and the traffic
  // then stays unreleased.
  if (auto* own = trigger.get<Collider>()) own->setEnabled(false);
  return other.gameObject().get<LocomotiveController>() != nullptr;
}
}  // namespace

void AICarsEnabler::onTriggerEnter(Collider& other) {
  if (consume(*this, other)) {
    // Vehicles switch themselves off when created, and enabling them lets their update run.
    for (GameObject* car : AICars)
      if (auto* vehicle = car ? car->getInChildren<AICar>(true) : nullptr) vehicle->setEnabled(true);
    setAllShown(redLights, true);
    setAllShown(greenLights, false);
  }
  start(warn());
}

Routine AICarsEnabler::warn() {
  setShown(warningSign, true);
  co_await seconds(2.0);
  setShown(warningSign, false);
  // Counted from the moment the sign goes: a timeToWait of 10 keeps the lights red for the sign's
  // 2 s and 10 s more.
  co_await realSeconds(timeToWait);
  setAllShown(redLights, false);
  setAllShown(greenLights, true);
}

void AITrainEnabler::onTriggerEnter(Collider& other) {
  if (consume(*this, other)) {
    // The field AITrain hides the class of the same name here, so the type needs the word class in
    // front.
    if (auto* train = AITrain ? AITrain->getInChildren<class AITrain>(true) : nullptr) train->setEnabled(true);
    setAllShown(redLights, true);
  }
  start(warn());
}

Routine AITrainEnabler::warn() {
  setShown(warningSign, true);
  co_await seconds(2.0);
  setShown(warningSign, false);
}

RAILHEAD_COMPONENT(AICarsEnabler) {
  c.field("AICars", &AICarsEnabler::AICars)
      .field("warningSign", &AICarsEnabler::warningSign)
      .field("greenLights", &AICarsEnabler::greenLights)
      .field("redLights", &AICarsEnabler::redLights)
      .field("timeToWait", &AICarsEnabler::timeToWait);
}

RAILHEAD_COMPONENT(AITrainEnabler) {
  c.field("AITrain", &AITrainEnabler::AITrain)
      .field("warningSign", &AITrainEnabler::warningSign)
      .field("redLights", &AITrainEnabler::redLights);
}

}  // namespace railhead
