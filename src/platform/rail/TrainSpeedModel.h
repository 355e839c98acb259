#pragma once
// How a passenger locomotive gains and loses speed at game scale. Pure arithmetic on the
// driver's inputs, so the feel of the train can be tuned and checked without a scene.
//
// The model, all rates in km/h per second of game time:
//  - The effective throttle follows the driver's lever (|acceleration|) at kThrottleRate per
//    second, and eases back to 0 the same way when the engines are off; it never jumps.
//  - Traction moves the speed towards the target, acceleration x maxSpeed (signed: negative is
//    reverse), at throttle x kTraction: 0 -> 60 km/h takes about 10 s at full throttle (10.125 s
//    counting the throttle's quarter-second rise). A target below the current speed is reached
//    at the same rate (the traction motors hold the train back), and never overshot.
//  - A brake input b > 0 cuts traction and slows the train at b x kBrake towards standstill:
//    60 -> 0 km/h in 4 s at b = 1; inputs above 1 brake harder (2 stops twice as fast).
//  - With the engines off the brake is at least 1. With automaticBrakes the locomotive also
//    brakes fully whenever the lever is at 0, instead of coasting.
//  - Without traction or brake the train coasts, losing kCoast: from 60 km/h it rolls about
//    two minutes before it stands.
// Speeds are signed along the track: positive forward.
namespace railhead {

struct DriveInputs {
  bool enginesOn = true;
  float acceleration = 0.0f;  // the lever, -1..1 (clamped)
  float maxSpeed = 0.0f;      // km/h, >= 0 (negative reads 0)
  float brake = 0.0f;         // 0..1 from the driver; more brakes harder (negative reads 0)
  bool automaticBrakes = false;
};

class TrainSpeedModel {
 public:
  static constexpr float kTraction = 6.0f;
  static constexpr float kBrake = 15.0f;
  static constexpr float kCoast = 0.5f;
  static constexpr float kThrottleRate = 4.0f;  // throttle units per second
  static constexpr float kMetresPerSecondPerKmh = 1.0f / 3.6f;

  // Advances the speed by dt seconds of game time under these inputs; returns the new speed.
  float step(const DriveInputs& inputs, float dt);

  float speed() const { return speed_; }
  float throttle() const { return throttle_; }
  // Something outside the model changed the speed (a body's velocity written by game code).
  void setSpeed(float kmh) { speed_ = kmh; }

 private:
  float speed_ = 0.0f;     // km/h, signed
  float throttle_ = 0.0f;  // 0..1
};

// Moves `value` towards `target` by at most `maxStep`, never past it.
float moveTowards(float value, float target, float maxStep);

}  // namespace railhead
