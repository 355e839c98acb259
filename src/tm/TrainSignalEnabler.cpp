/*
 * Recognises the entering body by its tag and sets the lights directly, so a TrainSignal sharing
 * those lights keeps its isOn value and its stopper unchanged.
 */
#include "tm/TrainSignalEnabler.h"

#include "platform/scene/SceneLists.h"
#include "platform/physics/Collider.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

void TrainSignalEnabler::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("DummyStation")) return;
  setAllShown(greenLights, true);
  setAllShown(redLights, false);
}

RAILHEAD_COMPONENT(TrainSignalEnabler) {
  c.field("greenLights", &TrainSignalEnabler::greenLights).field("redLights", &TrainSignalEnabler::redLights);
}

}  // namespace railhead
