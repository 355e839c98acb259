/*
 * Switches a signal's lights and its stop zone together, so the zone is shown exactly when the red
 * lights are.
 */
#include "tm/TrainSignal.h"

#include "platform/scene/SceneLists.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

void TrainSignal::show(bool green) {
  setAllShown(redLights, !green);
  setAllShown(greenLights, green);
  // When this object carries a TrainSignalStop, hiding it is what restarts the held train.
  setShown(signalStopper, !green);
}

void TrainSignal::onStart() { show(true); }

void TrainSignal::ToggleSignal() {
  show(!isOn);
  isOn = !isOn;
}

RAILHEAD_COMPONENT(TrainSignal) {
  c.field("redLights", &TrainSignal::redLights)
      .field("greenLights", &TrainSignal::greenLights)
      .field("signalStopper", &TrainSignal::signalStopper)
      .field("isOn", &TrainSignal::isOn)
      .op("ToggleSignal", &TrainSignal::ToggleSignal);
}

}  // namespace railhead
