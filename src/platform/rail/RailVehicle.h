#pragma once
// What the locomotive and its wagons have in common: they ride the rails as kinematic bodies,
// placed by their consist at every physics step, until they run off the end of the track and
// fall as ordinary dynamic bodies.
//
// The scene gives each vehicle a Rigidbody and a BoxCollider; on the rails the body is kept
// kinematic without gravity and its velocity is the vehicle's velocity along the track, so
// that trigger volumes of track pieces, platforms and crossings see the vehicle pass. Off the
// rails the body is dynamic, with gravity, and keeps the velocity it ran off with, so it falls
// onto whatever lies beyond the end of the track (the ground). The rails should run high enough
// that a vehicle's box clears the ground while it is on them.
#include <memory>

#include "platform/rail/RailLine.h"
#include "platform/scene/Component.h"

namespace railhead {

class RailConsist;
class Rigidbody;

class RailVehicle : public Component {
 public:
  // The train this vehicle is coupled into; null for a wagon standing on its own.
  RailConsist* consist() const { return consist_.get(); }
  // It ran off the rails: physics moves it now, and nothing puts it back.
  bool derailed() const { return derailed_; }

 protected:
  friend class RailConsist;
  // Drives this vehicle's consist for one physics step when this vehicle leads it, seating it on
  // the rails first when it is not yet seated or something else has moved the lead.
  void driveConsist(float speed, float dt);
  // Moves out of its consist; the remaining members keep their places.
  void leaveConsist();
  // Where the vehicle was last put by its consist differs from where it is now.
  bool movedByOthers() const;
  // When game code has written the body's velocity since the consist last did (a signal stop
  // zeroes it), the part of it along the track, in metres per second.
  bool velocityWrittenByOthers(float& alongTrack);

  std::shared_ptr<RailConsist> consist_;

 private:
  void placeOnRails(const RailLine::Pose& pose, float speed);
  void runOffRails(Vec3 velocity);
  Rigidbody* body();

  Rigidbody* body_ = nullptr;
  bool bodyLooked_ = false;
  Vec3 placedAt_{0.0f};
  Vec3 heading_{0.0f, 0.0f, 1.0f};
  Vec3 velocityWritten_{0.0f};
  bool placed_ = false;
  bool derailed_ = false;
  bool warnedNoRail_ = false;
};

}  // namespace railhead
