/*
 * Links a scene vehicle to its consist: the lead drives the train, and the consist calls back to
 * place each vehicle or let it fall. What was last written to the transform and body is
 * remembered, so that a later difference shows that something else moved the vehicle or changed
 * its velocity.
 */
#include "platform/rail/RailVehicle.h"

#include "platform/physics/Rigidbody.h"
#include "platform/rail/RailConsist.h"
#include "platform/base/Log.h"

namespace railhead {

namespace {
// How far from a rail a train may be placed in the scene and still be put on it.
constexpr float kSeatReach = 3.0f;
// Moves smaller than this are rounding in the transforms, not something moving the vehicle.
constexpr float kMovedTolerance = 0.01f;
}  // namespace

void RailVehicle::driveConsist(float speed, float dt) {
  // Running off clears the vehicles' references, so this one keeps the consist alive through the
  // call.
  std::shared_ptr<RailConsist> keep = consist_;
  if (!keep || &keep->lead() != this) return;
  // Seats the train in its first step, and again from the new spot after the lead has been moved.
  if (!placed_ || movedByOthers()) {
    if (!keep->seat(scene(), kSeatReach)) {
      if (!warnedNoRail_)
        logWarning("rail vehicle '" + gameObject().path() + "' stands more than 3 m from any active track piece; it cannot move");
      warnedNoRail_ = true;
      // Counts as placed although no rail was found, so the search is repeated only once the
      // vehicle has been moved.
      placedAt_ = transform().position();
      placed_ = true;
      return;
    }
    // Seating can itself run the train off the rails.
    if (derailed_) return;
  } else if (!keep->seated()) {
    return;
  }
  keep->drive(speed, dt);
}

void RailVehicle::leaveConsist() {
  // Moved out first, so the vehicle is already free while the consist drops it.
  std::shared_ptr<RailConsist> leaving = std::move(consist_);
  if (leaving) leaving->remove(*this);
}

bool RailVehicle::movedByOthers() const {
  if (!placed_) return false;
  Vec3 d = transform().position() - placedAt_;
  return glm::dot(d, d) > kMovedTolerance * kMovedTolerance;
}

bool RailVehicle::velocityWrittenByOthers(float& alongTrack) {
  Rigidbody* b = body();
  if (!b || !placed_ || b->velocity == velocityWritten_) return false;
  // Only the part along the rails counts; a push sideways adds no speed, and one against the
  // heading is negative.
  alongTrack = glm::dot(b->velocity, heading_);
  return true;
}

Rigidbody* RailVehicle::body() {
  // Remembers a missing body too, so the lookup is done once.
  if (!bodyLooked_) {
    body_ = get<Rigidbody>();
    bodyLooked_ = true;
  }
  return body_;
}

void RailVehicle::placeOnRails(const RailLine::Pose& pose, float speed) {
  transform().setPosition(pose.point);
  transform().setRotation(glm::quatLookAtLH(pose.tangent, Vec3(0.0f, 1.0f, 0.0f)));
  placedAt_ = pose.point;
  heading_ = pose.tangent;
  placed_ = true;
  if (Rigidbody* b = body()) {
    b->isKinematic = true;
    b->useGravity = false;
    // Both must be set together, or the next step would take the consist's own velocity for one
    // written from outside.
    b->velocity = velocityWritten_ = pose.tangent * speed;
  }
}

void RailVehicle::runOffRails(Vec3 velocity) {
  derailed_ = true;
  consist_.reset();
  if (Rigidbody* b = body()) {
    b->isKinematic = false;
    b->useGravity = true;
    b->velocity = velocity;
  } else {
    logWarning("rail vehicle '" + gameObject().path() + "' ran off the rails but has no Rigidbody to fall with");
  }
}

}  // namespace railhead
