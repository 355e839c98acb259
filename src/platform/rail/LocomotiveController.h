#pragma once
// The player's (or a scripted) locomotive: the driver's inputs, the speed they give (see
// TrainSpeedModel for the rates), its lights, horn and bell, and the wagons coupled behind it.
// Every physics step it moves itself and its coupled wagons along the rails (see TrackPiece for
// how routes are chosen). Speeds are km/h, signed along the track: positive forward; the world
// is in metres.
//
// Scene fields: enginesOn (true), maxSpeed (60 km/h), acceleration (-1..1), brake (0..1, more
// brakes harder), automaticBrakes, externalLights, internalLights, bellRinging, wagons (the
// RailWagons coupled behind it at the start, front to back), externalLightObjects and
// internalLightObjects (shown while their lights are on), hornSound and bellSound (optional;
// the bell sound should loop).
#include <memory>
#include <vector>

#include "platform/rail/RailVehicle.h"
#include "platform/rail/TrainSpeedModel.h"

namespace railhead {

class AudioSource;
class GameObject;
class RailWagon;

class LocomotiveController final : public RailVehicle {
 public:
  bool enginesOn = true;
  float maxSpeed = 60.0f;
  float acceleration = 0.0f;
  float brake = 0.0f;
  bool automaticBrakes = false;
  bool externalLights = false;
  bool internalLights = false;
  bool bellRinging = false;
  std::vector<RailWagon*> wagons;
  std::vector<GameObject*> externalLightObjects;
  std::vector<GameObject*> internalLightObjects;
  AudioSource* hornSound = nullptr;
  AudioSource* bellSound = nullptr;  // played looping while the bell rings

  // km/h along the track, positive forward; 0 once it has run off the rails.
  float currentSpeed() const;
  // How hard the engine works, 0..1: the lever's pull as the speed model follows it.
  float throttle() const { return speedModel_.throttle(); }

  void toggleEngines() { enginesOn = !enginesOn; }
  void toggleExternalLights();
  void toggleInternalLights();
  void horn();
  void toggleBell();

  // Releases wagons[index] and every wagon behind it: they stay coupled to each other, leave
  // the list and roll to a stop. An index outside the list is logged and changes nothing.
  void decouple(int index);
  // Adds wagons to the end of the list, to be coupled by connectWagons().
  void appendWagons(const std::vector<RailWagon*>& more);
  // Couples every wagon of the list behind the locomotive, in list order, each at its coupling
  // distance behind the vehicle ahead: wagons standing elsewhere are brought up to the train.
  void connectWagons();

  void onCreate() override;
  void onStart() override;
  void fixedUpdate() override;

 private:
  void showLights(const std::vector<GameObject*>& objects, bool on);
  // Brings the consist in line with `wagons`: coupled wagons no longer listed are released,
  // listed ones not yet coupled are coupled behind.
  void matchWagonList();

  TrainSpeedModel speedModel_;
};

}  // namespace railhead
