#pragma once
// The doors of the player's locomotive: a cab door on each side and the passenger doors of the
// train on each side. Opening a door that is open, or closing one that is closed, fails and
// changes nothing; every door that moves plays the door sound.
//
// Scene fields: the four open flags, stationDoorSide (which side the platform is on: 0 both,
// 1 left, 2 right; another value is logged and read as both), doorSound (optional).
#include "platform/scene/Component.h"

namespace railhead {

class AudioSource;

enum class DoorSide { Both = 0, Left = 1, Right = 2 };

class DoorsController final : public Component {
 public:
  bool leftCabDoorOpen = false;
  bool rightCabDoorOpen = false;
  bool leftPassengerDoorsOpen = false;
  bool rightPassengerDoorsOpen = false;
  int stationDoorSide = 0;
  AudioSource* doorSound = nullptr;

  // Open or close the cab door on one side (Both: on each side); true when a door moved.
  bool openCabDoor(DoorSide side);
  bool closeCabDoor(DoorSide side);
  // Opens the passenger doors on the station's side.
  void openPassengerDoors();
  void closeLeftPassengerDoors();
  void closeRightPassengerDoors();

 private:
  // Sets a door's flag; true (and the door sound) when that changed it.
  bool swing(bool& open, bool toOpen);
  DoorSide stationSide();
};

}  // namespace railhead
