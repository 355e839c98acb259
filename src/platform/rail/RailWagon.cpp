#include "platform/rail/RailWagon.h"

#include "platform/rail/RailConsist.h"
#include "platform/rail/TrainSpeedModel.h"
#include "platform/scene/Time.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

RAILHEAD_COMPONENT(RailWagon) {
  c.field("couplingDistance", &RailWagon::couplingDistance);
  c.readOnly<bool>("derailed", [](const RailWagon& w) { return w.derailed(); });
}

void RailWagon::fixedUpdate() {
  RailConsist* train = consist();
  // Coupled to a locomotive, or resting: the lead of the train moves it, or nothing does.
  if (!train || &train->lead() != this || train->speed() == 0.0f) return;
  constexpr float brake = kReleasedBrake * TrainSpeedModel::kMetresPerSecondPerKmh;
  driveConsist(moveTowards(train->speed(), 0.0f, brake * Time::fixedDeltaTime), Time::fixedDeltaTime);
}

}  // namespace railhead
