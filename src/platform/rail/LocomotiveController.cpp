/*
 * Turns the driver's inputs into motion along the rails and keeps a wagon list beside the train
 * that is really coupled. Creation forms a consist with the locomotive at its head and couples the
 * listed wagons; the first physics step then seats the train on the rails. In a step the speed
 * model works in km/h, while the consist and the body's velocity are in metres per second, so
 * speeds are converted on the way in and out. Lights and bell keep a flag that the toggles flip
 * before passing it on to the scene objects.
 */
#include "platform/rail/LocomotiveController.h"

#include <algorithm>

#include "platform/media/AudioSource.h"
#include "platform/rail/RailConsist.h"
#include "platform/rail/RailWagon.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

RAILHEAD_COMPONENT(LocomotiveController) {
  c.field("enginesOn", &LocomotiveController::enginesOn)
      .field("maxSpeed", &LocomotiveController::maxSpeed)
      .field("acceleration", &LocomotiveController::acceleration)
      .field("brake", &LocomotiveController::brake)
      .field("automaticBrakes", &LocomotiveController::automaticBrakes)
      .field("externalLights", &LocomotiveController::externalLights)
      .field("internalLights", &LocomotiveController::internalLights)
      .field("bellRinging", &LocomotiveController::bellRinging)
      .field("wagons", &LocomotiveController::wagons)
      .field("externalLightObjects", &LocomotiveController::externalLightObjects)
      .field("internalLightObjects", &LocomotiveController::internalLightObjects)
      .field("hornSound", &LocomotiveController::hornSound)
      .field("bellSound", &LocomotiveController::bellSound)
      .readOnly<float>("currentSpeed", [](const LocomotiveController& l) { return l.currentSpeed(); })
      .readOnly<bool>("derailed", [](const LocomotiveController& l) { return l.derailed(); })
      // Where it is, for traces of a run.
      .readOnly<Vec3>("position", [](const LocomotiveController& l) { return l.transform().position(); })
      .op("toggleEngines", &LocomotiveController::toggleEngines)
      .op("toggleExternalLights", &LocomotiveController::toggleExternalLights)
      .op("toggleInternalLights", &LocomotiveController::toggleInternalLights)
      .op("horn", &LocomotiveController::horn)
      .op("toggleBell", &LocomotiveController::toggleBell)
      .op("decouple", &LocomotiveController::decouple)
      .op("appendWagons", &LocomotiveController::appendWagons)
      .op("connectWagons", &LocomotiveController::connectWagons);
}

// The speed model is no longer stepped after a derailment and keeps its last value, so that case
// is answered here.
float LocomotiveController::currentSpeed() const { return derailed() ? 0.0f : speedModel_.speed(); }

void LocomotiveController::onCreate() {
  // The consist must exist first: connectWagons() returns at once without one. It is not seated
  // yet, so coupling here only records offsets and moves no wagon.
  RailConsist::formAround(*this);
  connectWagons();
}

void LocomotiveController::onStart() {
  showLights(externalLightObjects, externalLights);
  showLights(internalLightObjects, internalLights);
  if (bellSound && bellRinging) bellSound->play();
}

void LocomotiveController::fixedUpdate() {
  // Off the rails physics moves the body, and driving on would fight it.
  if (derailed()) return;
  float written = 0.0f;
  // A velocity set from outside replaces the model's speed before the step, so the train carries
  // on from it. If a signal zeroes the velocity, the model restarts from 0 km/h instead of
  // overwriting the stop with its old speed.
  if (velocityWrittenByOthers(written)) speedModel_.setSpeed(written / TrainSpeedModel::kMetresPerSecondPerKmh);
  DriveInputs inputs{enginesOn, acceleration, maxSpeed, brake, automaticBrakes};
  float kmh = speedModel_.step(inputs, Time::fixedDeltaTime);
  driveConsist(kmh * TrainSpeedModel::kMetresPerSecondPerKmh, Time::fixedDeltaTime);
}

void LocomotiveController::toggleExternalLights() {
  externalLights = !externalLights;
  showLights(externalLightObjects, externalLights);
}

void LocomotiveController::toggleInternalLights() {
  internalLights = !internalLights;
  showLights(internalLightObjects, internalLights);
}

void LocomotiveController::horn() {
  if (hornSound) hornSound->play();
}

void LocomotiveController::toggleBell() {
  bellRinging = !bellRinging;
  // The flag has already flipped, so a locomotive without a bell sound still reports whether its
  // bell rings.
  if (!bellSound) return;
  if (bellRinging)
    bellSound->play();
  else
    bellSound->stop();
}

void LocomotiveController::showLights(const std::vector<GameObject*>& objects, bool on) {
  for (GameObject* o : objects)
    if (o) o->setActive(on);
}

void LocomotiveController::decouple(int index) {
  if (index < 0 || static_cast<size_t>(index) >= wagons.size()) {
    logWarning("decouple(" + std::to_string(index) + ") on '" + gameObject().path() + "': it has " +
               std::to_string(wagons.size()) + " wagon(s); nothing released");
    return;
  }
  // Copied before the list is cut, because the search below needs the released wagons.
  std::vector<RailWagon*> released(wagons.begin() + index, wagons.end());
  wagons.resize(static_cast<size_t>(index));
  std::shared_ptr<RailConsist> train = consist_;
  if (!train) return;
  const auto& members = train->members();
  // Starts at 1 because the locomotive leads at 0. The first released wagon found marks the cut,
  // and all behind it goes along. With wagons A, B, C coupled, decouple(1) leaves A in the list,
  // finds B at member 2 and splits there. If none of the released wagons is coupled, only the list
  // changes.
  for (size_t i = 1; i < members.size(); ++i) {
    if (std::find(released.begin(), released.end(), members[i].vehicle) != released.end()) {
      train->splitAt(i);
      return;
    }
  }
}

void LocomotiveController::appendWagons(const std::vector<RailWagon*>& more) {
  wagons.insert(wagons.end(), more.begin(), more.end());
}

void LocomotiveController::connectWagons() {
  // Holds the consist through the loop: if the train runs off, its vehicles drop their references
  // to it.
  std::shared_ptr<RailConsist> train = consist_;
  if (!train) return;
  for (RailWagon* wagon : wagons) {
    if (!wagon || wagon->derailed() || wagon->consist() == train.get()) continue;
    // Looked up anew for each wagon, since the one just appended is now the last member.
    RailVehicle& ahead = *train->members().back().vehicle;
    // Measured before append(), which may move the wagon. The result stays in the field, so a
    // later coupling uses the same distance, even from elsewhere. It is the straight line between
    // the two origins.
    if (wagon->couplingDistance <= 0.0f)
      wagon->couplingDistance = glm::distance(wagon->transform().position(), ahead.transform().position());
    train->append(*wagon, wagon->couplingDistance);
    // Running off also empties the member list, so going on would ask an empty list for its last
    // vehicle.
    if (!consist()) return;  // the rails behind ended before the new wagon: the train ran off
  }
}

}  // namespace railhead
