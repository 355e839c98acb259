#pragma once
// A wagon: it rides behind the vehicle ahead at its coupling distance, on the rails its
// locomotive took. Released from its locomotive it rolls to a stop with the wagons coupled
// behind it, braking at kReleasedBrake; standing uncoupled it stays wherever the scene puts it.
//
// Scene field: couplingDistance, metres along the rails from this wagon's origin to the origin
// of the vehicle ahead; 0 (the default) takes the distance at which the scene placed the two,
// measured when the wagon is first coupled.
#include "platform/rail/RailVehicle.h"

namespace railhead {

class RailWagon final : public RailVehicle {
 public:
  // km/h per second: released at 60 km/h, wagons stand after 20 s.
  static constexpr float kReleasedBrake = 3.0f;

  float couplingDistance = 0.0f;

  void fixedUpdate() override;
};

}  // namespace railhead
