/*
 * Clears the earlier hints when a locomotive enters the trigger, then shows the one chosen by
 * number.
 */
#include "driving/TimeSlower.h"

#include "driving/Instructions.h"
#include "platform/physics/Collider.h"
#include "platform/rail/LocomotiveController.h"
#include "platform/base/Log.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

void TimeSlower::onTriggerEnter(Collider& other) {
  if (!other.gameObject().get<LocomotiveController>()) return;  // wagons and traffic pass
  auto* hints = scene().findOne<Instructions>();
  if (!hints) {
    logWarning("TimeSlower on '" + gameObject().path() + "' needs the hint panel in its scene");
    return;
  }
  // Hiding must come first: HideLeft, HideBrake and HideRight each set the time scale to 1 and
  // would undo the half speed of a hint shown before them.
  hints->HideLeft();
  hints->HideBrake();
  hints->HideRight();
  hints->HideStation();
  switch (leftOrRightOrBrake) {
    case 1:
      hints->ShowRight();
      break;
    case 2:
      hints->ShowBrake();
      break;
    case 3:
      hints->ShowLeft();
      break;
    case 4:
      hints->ShowCrossing();
      break;
    case 5:
      hints->ShowStation();
      break;
    // Any other number shows nothing, so such a trigger just ends the earlier hints and restores
    // normal speed.
    default:
      break;
  }
}

RAILHEAD_COMPONENT(TimeSlower) { c.field("leftOrRightOrBrake", &TimeSlower::leftOrRightOrBrake); }

}  // namespace railhead
