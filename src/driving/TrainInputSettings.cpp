/*
 * Makes the key bindings settable by name from scene data, while TrainPlayerInput looks the keys
 * up each frame.
 */
#include "driving/TrainInputSettings.h"

#include "platform/scenefile/Registry.h"

namespace railhead {

RAILHEAD_COMPONENT(TrainInputSettings) {
  // TrainPlayerInput overwrites speedIncreaseAmount with its absolute value, so -5 acts as 5. The
  // entries of customEventTriggers pair by index with TrainPlayerInput::customEvents, so
  // reordering one list means reordering the other.
  c.field("toggleEngine", &TrainInputSettings::toggleEngine)
      .field("forward", &TrainInputSettings::forward)
      .field("reverse", &TrainInputSettings::reverse)
      .field("increaseSpeed", &TrainInputSettings::increaseSpeed)
      .field("decreaseSpeed", &TrainInputSettings::decreaseSpeed)
      .field("speedIncreaseAmount", &TrainInputSettings::speedIncreaseAmount)
      .field("brakes", &TrainInputSettings::brakes)
      .field("lights", &TrainInputSettings::lights)
      .field("internalLights", &TrainInputSettings::internalLights)
      .field("honk", &TrainInputSettings::honk)
      .field("bell", &TrainInputSettings::bell)
      .field("cabinLeftDoor", &TrainInputSettings::cabinLeftDoor)
      .field("cabinRightDoor", &TrainInputSettings::cabinRightDoor)
      .field("passengerLeftDoor", &TrainInputSettings::passengerLeftDoor)
      .field("passengerRightDoor", &TrainInputSettings::passengerRightDoor)
      .field("customEventTriggers", &TrainInputSettings::customEventTriggers);
}

}  // namespace railhead
