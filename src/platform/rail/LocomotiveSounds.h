#pragma once
// The sounds a locomotive makes by running (its horn and bell are the controller's own): the
// engine's loop, revving with the throttle and the speed; the wheels' clatter over rail joints,
// faster as the train goes faster; the brakes' hiss as they go on and their squeal as the
// train comes to a stand; the clank of wagons coupling up. It sits beside the
// LocomotiveController on the locomotive's object.
//
// Scene fields: engineSound (loop), railJointSound, brakeHissSound, brakeSquealSound,
// couplingSound (each optional), jointSpacing (metres between joints, 18), fullSpeed (km/h at
// which the engine is at its highest pitch, 100), idlePitch (0.75) and fullPitch (1.8).
#include "platform/scene/Component.h"

namespace railhead {

class AudioSource;
class LocomotiveController;

class LocomotiveSounds final : public Component {
 public:
  AudioSource* engineSound = nullptr;
  AudioSource* railJointSound = nullptr;
  AudioSource* brakeHissSound = nullptr;
  AudioSource* brakeSquealSound = nullptr;
  AudioSource* couplingSound = nullptr;
  float jointSpacing = 18.0f;
  float fullSpeed = 100.0f;
  float idlePitch = 0.75f;
  float fullPitch = 1.8f;

  // Brake at least this hard is heard (0..1).
  static constexpr float kBrakeOn = 0.3f;
  // Below this (km/h) a braking train squeals, once per stop.
  static constexpr float kSquealBelow = 20.0f;

  void onStart() override;
  void update() override;

 private:
  void runEngine(float kmh);
  void runJoints(float kmh);
  void runBrakes(float kmh);
  void runCoupling();

  LocomotiveController* loco_ = nullptr;
  float travelled_ = 0.0f;  // metres since the last joint
  bool braking_ = false;
  bool squealed_ = false;
  size_t coupled_ = 0;  // vehicles in the train when last looked
};

}  // namespace railhead
