/*
 * Sets the wagons back from the locomotive at the start, then watches the throttle and the
 * locomotive's position until it has reversed far enough to couple. Coupling happens once; it
 * swaps the reverse hint for the forward one and shows the platforms. The forward hint then stays
 * until the throttle turns positive.
 */
#include "driving/Detatcher.h"

#include "platform/scene/SceneLists.h"
#include "platform/rail/LocomotiveController.h"
#include "platform/rail/RailWagon.h"
#include "platform/scenefile/Registry.h"
#include "platform/ui/ThrottleSlider.h"

namespace railhead {

namespace {
// How far the wagons stand back, and how far the locomotive must reverse to reach them.
constexpr float kGap = 30.0f;
}  // namespace

void Detatcher::onStart() {
  setShown(reverseInstructions, true);
  _locomotive = scene().findOne<LocomotiveController>();
  if (_locomotive) _locomotive->decouple(0);
  // This moves the local z, while update compares world z, so the two distances agree only if the
  // parent does not turn or scale that axis.
  if (Wagons) Wagons->transform().localPosition.z -= kGap;
  setAllShown(platforms, false);
  // The reference for the distance test in update: from a start at z = 100, coupling happens at 70
  // or less.
  if (_locomotive) startTrainPosition = _locomotive->transform().position();
  setShown(startCam, true);
}

void Detatcher::update() {
  const float v = joystick ? joystick->vertical() : 0.0f;
  // Tested only while the player works the throttle; the layout reverses towards smaller z.
  if (!alreadyDisabled && v != 0.0f && _locomotive &&
      _locomotive->transform().position().z <= startTrainPosition.z - kGap) {
    // The wagons are handed over first because connectWagons takes no list of its own.
    _locomotive->appendWagons(wagons);
    _locomotive->connectWagons();
    setShown(startCam, false);
    setShown(reverseInstructions, false);
    // Keeps later frames from appending the same wagons again.
    alreadyDisabled = true;
    setShown(forwardInstruction, true);
    setAllShown(platforms, true);
    wagonsAttached = true;
  }
  // wagonsAttached means the forward hint is still waiting to be hidden, and it drops back to
  // false once that is done.
  if (wagonsAttached && v > 0.0f) {
    setShown(forwardInstruction, false);
    wagonsAttached = false;
  }
}

RAILHEAD_COMPONENT(Detatcher) {
  c.field("Wagons", &Detatcher::Wagons)
      .field("_locomotive", &Detatcher::_locomotive)
      .field("reverseInstructions", &Detatcher::reverseInstructions)
      .field("forwardInstruction", &Detatcher::forwardInstruction)
      .field("joystick", &Detatcher::joystick)
      .field("alreadyDisabled", &Detatcher::alreadyDisabled)
      .field("alreadyConnected", &Detatcher::alreadyConnected)
      .field("platforms", &Detatcher::platforms)
      .field("wagons", &Detatcher::wagons)
      .field("startTrainPosition", &Detatcher::startTrainPosition)
      .field("startCam", &Detatcher::startCam)
      .field("wagonsAttached", &Detatcher::wagonsAttached);
}

}  // namespace railhead
