/*
 * Keeps open flags for the cab and passenger doors on each side and plays a sound when one
 * changes. Every open or close request goes through swing, so repeating a request is silent. Cab
 * doors take their side from the caller, while opening passenger doors takes it from
 * stationDoorSide.
 */
#include "platform/rail/DoorsController.h"

#include <string>

#include "platform/media/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/base/Log.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

RAILHEAD_COMPONENT(DoorsController) {
  c.field("leftCabDoorOpen", &DoorsController::leftCabDoorOpen)
      .field("rightCabDoorOpen", &DoorsController::rightCabDoorOpen)
      .field("leftPassengerDoorsOpen", &DoorsController::leftPassengerDoorsOpen)
      .field("rightPassengerDoorsOpen", &DoorsController::rightPassengerDoorsOpen)
      .field("stationDoorSide", &DoorsController::stationDoorSide)
      .field("doorSound", &DoorsController::doorSound)
      .op("openPassengerDoors", &DoorsController::openPassengerDoors)
      .op("closeLeftPassengerDoors", &DoorsController::closeLeftPassengerDoors)
      .op("closeRightPassengerDoors", &DoorsController::closeRightPassengerDoors);
}

// Returns true only on a real change; doorSound may be null.
bool DoorsController::swing(bool& open, bool toOpen) {
  if (open == toOpen) return false;
  open = toOpen;
  if (doorSound) doorSound->play();
  return true;
}

bool DoorsController::openCabDoor(DoorSide side) {
  bool moved = false;
  // Excluding the opposite side lets Both pass the two tests. `|=` does not short-circuit, so the
  // second door swings even if the first moved.
  if (side != DoorSide::Right) moved |= swing(leftCabDoorOpen, true);
  if (side != DoorSide::Left) moved |= swing(rightCabDoorOpen, true);
  return moved;
}

bool DoorsController::closeCabDoor(DoorSide side) {
  bool moved = false;
  if (side != DoorSide::Right) moved |= swing(leftCabDoorOpen, false);
  if (side != DoorSide::Left) moved |= swing(rightCabDoorOpen, false);
  return moved;
}

DoorSide DoorsController::stationSide() {
  // Checked before the cast, so a value such as 3 logs a warning and becomes Both.
  if (stationDoorSide >= 0 && stationDoorSide <= 2) return static_cast<DoorSide>(stationDoorSide);
  logWarning("DoorsController on '" + gameObject().path() + "': stationDoorSide " + std::to_string(stationDoorSide) +
             " is not 0, 1 or 2; opening both sides");
  return DoorSide::Both;
}

// The side is read afresh on each call; Both can start the sound twice.
void DoorsController::openPassengerDoors() {
  DoorSide side = stationSide();
  if (side != DoorSide::Right) swing(leftPassengerDoorsOpen, true);
  if (side != DoorSide::Left) swing(rightPassengerDoorsOpen, true);
}

// Closing names its side and ignores stationDoorSide, so doors still close after that value
// changes.
void DoorsController::closeLeftPassengerDoors() { swing(leftPassengerDoorsOpen, false); }

void DoorsController::closeRightPassengerDoors() { swing(rightPassengerDoorsOpen, false); }

}  // namespace railhead
