/*
 * Plays a locomotive's running sounds by watching its controller once a frame. The controller
 * sends no events: joints come from the distance added up here, and brakes and couplings from
 * comparing the present state with what the last frame left. The parts share only the speed read
 * at the start of the frame, and a sound that is not set is skipped.
 */
#include "platform/rail/LocomotiveSounds.h"

#include <algorithm>
#include <cmath>

#include "platform/media/AudioSource.h"
#include "platform/rail/LocomotiveController.h"
#include "platform/rail/RailConsist.h"
#include "platform/rail/TrainSpeedModel.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

RAILHEAD_COMPONENT(LocomotiveSounds) {
  c.field("engineSound", &LocomotiveSounds::engineSound)
      .field("railJointSound", &LocomotiveSounds::railJointSound)
      .field("brakeHissSound", &LocomotiveSounds::brakeHissSound)
      .field("brakeSquealSound", &LocomotiveSounds::brakeSquealSound)
      .field("couplingSound", &LocomotiveSounds::couplingSound)
      .field("jointSpacing", &LocomotiveSounds::jointSpacing)
      .field("fullSpeed", &LocomotiveSounds::fullSpeed)
      .field("idlePitch", &LocomotiveSounds::idlePitch)
      .field("fullPitch", &LocomotiveSounds::fullPitch);
}

void LocomotiveSounds::onStart() {
  loco_ = get<LocomotiveController>();
  // Counts the vehicles already coupled, so that they do not clank in the first frame.
  if (loco_ && loco_->consist()) coupled_ = loco_->consist()->members().size();
}

void LocomotiveSounds::update() {
  if (!loco_) return;
  float kmh = loco_->currentSpeed();
  runEngine(kmh);
  runJoints(kmh);
  runBrakes(kmh);
  runCoupling();
}

void LocomotiveSounds::runEngine(float kmh) {
  if (!engineSound) return;
  bool running = loco_->enginesOn && !loco_->derailed();
  if (!running) {
    if (engineSound->isPlaying()) engineSound->stop();
    return;
  }
  if (!engineSound->isPlaying()) {
    engineSound->loop = true;
    engineSound->play();
  }
  // Pitch follows the speed mostly, with the throttle adding the note of an engine working.
  float speed = std::clamp(std::fabs(kmh) / std::max(fullSpeed, 1.0f), 0.0f, 1.0f);
  float throttle = std::clamp(std::fabs(loco_->acceleration), 0.0f, 1.0f);
  // The weights add up to 1.1, so the sum is capped at full pitch. With the default pitches, half
  // of fullSpeed at full throttle gives 0.375 + 0.35 = 0.725, a pitch of about 1.51.
  engineSound->pitch = idlePitch + (fullPitch - idlePitch) * std::min(1.0f, 0.75f * speed + 0.35f * throttle);
  engineSound->volume = 0.5f + 0.3f * throttle + 0.2f * speed;
}

void LocomotiveSounds::runJoints(float kmh) {
  if (!railJointSound || jointSpacing <= 0.0f) return;
  // The size of the speed counts, so reversing clatters too. At 72 km/h, 20 m/s, joints 18 m apart
  // sound every 0.9 s.
  travelled_ += std::fabs(kmh) * TrainSpeedModel::kMetresPerSecondPerKmh * engine().time().deltaTime;
  if (travelled_ < jointSpacing) return;
  // However long the frame, one clatter: a stall must not bring a burst of them.
  travelled_ = std::fmod(travelled_, jointSpacing);
  // Never quieter than 0.35, and at full volume from 65% of fullSpeed. The lower bound of 1 on
  // fullSpeed avoids a division by zero.
  railJointSound->volume = std::clamp(0.35f + std::fabs(kmh) / std::max(fullSpeed, 1.0f), 0.35f, 1.0f);
  railJointSound->play();
}

void LocomotiveSounds::runBrakes(float kmh) {
  // Standing or creeping trains do not count as braking, so applying the brake at rest makes no
  // hiss.
  bool on = loco_->brake >= kBrakeOn && std::fabs(kmh) > 1.0f;
  if (on && !braking_ && brakeHissSound) brakeHissSound->play();
  braking_ = on;
  float speed = std::fabs(kmh);
  // Letting go of the brake or passing 30 km/h arms the squeal again. The gap between 20 and 30
  // keeps a speed wavering around 20 from repeating it.
  if (!on || speed > kSquealBelow * 1.5f) squealed_ = false;
  if (on && speed < kSquealBelow && !squealed_) {
    squealed_ = true;
    if (brakeSquealSound) brakeSquealSound->play();
  }
}

void LocomotiveSounds::runCoupling() {
  RailConsist* train = loco_->consist();
  size_t now = train ? train->members().size() : 0;
  if (now > coupled_ && couplingSound) couplingSound->play();
  // Stored when the count falls as well, so that wagons coupled again after a release are heard.
  coupled_ = now;
}

}  // namespace railhead
