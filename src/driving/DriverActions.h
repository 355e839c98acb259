#pragma once
// What the driver's toggles and keys both do to the locomotive and its doors.
#include "platform/rail/DoorsController.h"
#include "platform/rail/LocomotiveController.h"

namespace railhead {

// The top-speed step of the speed controls: up by `step` while below 105 (so one step may pass
// it), else exactly 105; down by `step` while above 0, else exactly 0.
inline void raiseTopSpeed(LocomotiveController& loco, float step) {
  loco.maxSpeed = loco.maxSpeed < 105.0f ? loco.maxSpeed + step : 105.0f;
}
inline void lowerTopSpeed(LocomotiveController& loco, float step) {
  loco.maxSpeed = loco.maxSpeed > 0.0f ? loco.maxSpeed - step : 0.0f;
}

// Opens a closed cab door or closes an open one; its flag follows only a door that moved.
inline void toggleCabDoor(DoorsController& doors, DoorSide side) {
  bool& open = side == DoorSide::Left ? doors.leftCabDoorOpen : doors.rightCabDoorOpen;
  if (open) {
    if (doors.closeCabDoor(side)) open = false;
  } else if (doors.openCabDoor(side)) {
    open = true;
  }
}

// Closes that side's open passenger doors, or opens the passenger doors on that side.
inline void togglePassengerDoors(DoorsController& doors, DoorSide side) {
  const bool left = side == DoorSide::Left;
  if (left ? doors.leftPassengerDoorsOpen : doors.rightPassengerDoorsOpen) {
    if (left)
      doors.closeLeftPassengerDoors();
    else
      doors.closeRightPassengerDoors();
    return;
  }
  doors.stationDoorSide = left ? 1 : 2;
  doors.openPassengerDoors();
}

}  // namespace railhead
