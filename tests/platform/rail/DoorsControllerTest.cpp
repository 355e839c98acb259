/*
 * Drives a door controller through its open and close calls and compares its door flags, and
 * mostly its sound too, after each one. Every test gets a fresh scene with the controller and an
 * audio source on one object. The sound check also resets the source, so each check covers just
 * the calls made since the previous one.
 */
#include "platform/base/Callable.h"
#include "platform/rail/DoorsController.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/media/AudioSource.h"
#include "support/EngineFixture.h"

namespace railhead {
namespace {

class Doors : public ::testing::Test, public testing::EngineFixture {
 protected:
  void SetUp() override {
    load([this](Scene& s) {
      GameObject& cab = s.createObject("Loco");
      doors_ = &cab.add<DoorsController>();
      sound_ = &cab.add<AudioSource>();
      doors_->doorSound = sound_;
    });
  }
  // Whether the door sound started since the last call.
  bool soundPlayed() {
    bool played = sound_->isPlaying();
    // Stopping here is what lets the next call tell a new start from a sound still running.
    sound_->stop();
    return played;
  }
  DoorsController* doors_ = nullptr;
  AudioSource* sound_ = nullptr;
};

TEST_F(Doors, CabDoorsOpenAndCloseOnceEachWithTheDoorSound) {
  struct Step {
    Callable<bool(DoorsController&)> act;
    bool succeeds, left, right;
  };
  // Each step starts from the doors as the previous one left them, so the order matters. Closing
  // both in the sixth step succeeds although the left door is already shut: one door that moves is
  // enough.
  const Step steps[] = {
      {[](DoorsController& d) { return d.openCabDoor(DoorSide::Left); }, true, true, false},
      {[](DoorsController& d) { return d.openCabDoor(DoorSide::Left); }, false, true, false},  // already open
      {[](DoorsController& d) { return d.openCabDoor(DoorSide::Right); }, true, true, true},
      {[](DoorsController& d) { return d.closeCabDoor(DoorSide::Left); }, true, false, true},
      {[](DoorsController& d) { return d.closeCabDoor(DoorSide::Left); }, false, false, true},  // already shut
      {[](DoorsController& d) { return d.closeCabDoor(DoorSide::Both); }, true, false, false},
      {[](DoorsController& d) { return d.openCabDoor(DoorSide::Both); }, true, true, true},
  };
  int i = 0;
  for (const Step& step : steps) {
    EXPECT_EQ(step.act(*doors_), step.succeeds) << "step " << i;
    // A refused call must be silent as well as return false.
    EXPECT_EQ(soundPlayed(), step.succeeds) << "step " << i;
    EXPECT_EQ(doors_->leftCabDoorOpen, step.left) << "step " << i;
    EXPECT_EQ(doors_->rightCabDoorOpen, step.right) << "step " << i;
    ++i;
  }
  EXPECT_FALSE(doors_->leftPassengerDoorsOpen || doors_->rightPassengerDoorsOpen);
}

TEST_F(Doors, PassengerDoorsOpenOnTheStationSide) {
  struct Case {
    int stationDoorSide;
    bool left, right;
  };
  // Side 1 opens the left doors and 2 the right; 0 and values outside that range, such as 7 and
  // -1, open both.
  const Case cases[] = {{0, true, true}, {1, true, false}, {2, false, true}, {7, true, true}, {-1, true, true}};
  for (const Case& c : cases) {
    // Doors left open by the previous case would hide a wrong side, so both are shut first. The
    // discarded soundPlayed() call then clears whatever the closing played.
    doors_->closeLeftPassengerDoors();
    doors_->closeRightPassengerDoors();
    soundPlayed();
    doors_->stationDoorSide = c.stationDoorSide;
    doors_->openPassengerDoors();
    EXPECT_EQ(doors_->leftPassengerDoorsOpen, c.left) << "side " << c.stationDoorSide;
    EXPECT_EQ(doors_->rightPassengerDoorsOpen, c.right) << "side " << c.stationDoorSide;
    EXPECT_TRUE(soundPlayed());
  }
  // Relies on the last case having opened both sides, which shows that closing the left leaves the
  // right open.
  doors_->closeLeftPassengerDoors();
  EXPECT_FALSE(doors_->leftPassengerDoorsOpen);
  EXPECT_TRUE(doors_->rightPassengerDoorsOpen);
  EXPECT_FALSE(doors_->leftCabDoorOpen || doors_->rightCabDoorOpen);
}

TEST_F(Doors, WorkWithoutASound) {
  doors_->doorSound = nullptr;
  EXPECT_TRUE(doors_->openCabDoor(DoorSide::Right));
  // No station side is set in this test, so the controller's initial value has to open both sides.
  doors_->openPassengerDoors();
  EXPECT_TRUE(doors_->rightCabDoorOpen && doors_->leftPassengerDoorsOpen && doors_->rightPassengerDoorsOpen);
}

}  // namespace
}  // namespace railhead
