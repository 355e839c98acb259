/*
 * Each step eases the throttle first, then applies just one of braking, traction or coasting to
 * the signed speed. All of them go through moveTowards, which lands on the target when it is
 * within reach.
 */
#include "platform/rail/TrainSpeedModel.h"

#include <algorithm>
#include <cmath>

namespace railhead {

float moveTowards(float value, float target, float maxStep) {
  if (std::fabs(target - value) <= maxStep) return target;
  return value + (target > value ? maxStep : -maxStep);
}

float TrainSpeedModel::step(const DriveInputs& in, float dt) {
  if (dt <= 0.0f) return speed_;
  float lever = std::clamp(in.acceleration, -1.0f, 1.0f);
  if (!in.enginesOn) lever = 0.0f;
  throttle_ = moveTowards(throttle_, std::fabs(lever), kThrottleRate * dt);

  float brake = std::max(in.brake, 0.0f);
  if (!in.enginesOn || (in.automaticBrakes && lever == 0.0f)) brake = std::max(brake, 1.0f);

  if (brake > 0.0f) {
    speed_ = moveTowards(speed_, 0.0f, brake * kBrake * dt);
  } else if (lever != 0.0f) {
    float target = lever * std::max(in.maxSpeed, 0.0f);
    // Lever 0.5 with maxSpeed 60 aims for 30 km/h, gaining 0.5 x 6 = 3 km/h per second once the
    // throttle has settled.
    speed_ = moveTowards(speed_, target, throttle_ * kTraction * dt);
  } else {
    speed_ = moveTowards(speed_, 0.0f, kCoast * dt);
  }
  return speed_;
}

}  // namespace railhead
