/*
 * Hides a junction's control while a rail vehicle is in the zone and shows it again on exit.
 */
#include "tm/TMTrackControl.h"

#include "platform/scene/SceneLists.h"
#include "platform/physics/Collider.h"
#include "platform/rail/LocomotiveController.h"
#include "platform/rail/RailWagon.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

namespace {
bool isRailVehicle(const GameObject& o) { return o.get<LocomotiveController>() || o.get<RailWagon>(); }
}  // namespace

// Repeating the hide on stay matters for a train of several vehicles: each one leaving shows the
// control, and the next still inside hides it again.
void TMTrackControl::onTriggerStay(Collider& other) {
  if (isRailVehicle(other.gameObject())) setShown(trackChanger, false);
}

void TMTrackControl::onTriggerExit(Collider& other) {
  if (isRailVehicle(other.gameObject())) setShown(trackChanger, true);
}

RAILHEAD_COMPONENT(TMTrackControl) { c.field("trackChanger", &TMTrackControl::trackChanger); }

}  // namespace railhead
