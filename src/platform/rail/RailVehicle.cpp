#include "platform/rail/RailVehicle.h"

#include "platform/rail/RailConsist.h"
#include "platform/scene/Log.h"

namespace railhead {

namespace {
// How far from a rail a train may be placed in the scene and still be put on it.
constexpr float kSeatReach = 3.0f;
// Moves smaller than this are rounding in the transforms, not something moving the vehicle.
constexpr float kMovedTolerance = 0.01f;
}  // namespace

void RailVehicle::onStart() {}

void RailVehicle::driveConsist(float speed, float dt) {
  std::shared_ptr<RailConsist> keep = consist_;
  if (!keep || &keep->lead() != this) return;
  if (!placed_ || movedByOthers()) {
    if (!keep->seat(scene(), kSeatReach)) {
      if (!warnedNoRail_)
        logWarning("rail vehicle '" + gameObject().path() + "' stands more than 3 m from any active track piece; it cannot move");
      warnedNoRail_ = true;
      placedAt_ = transform().position();
      placed_ = true;
      return;
    }
    if (derailed_) return;
  } else if (!keep->seated()) {
    return;
  }
  keep->drive(speed, dt);
}

void RailVehicle::leaveConsist() {
  std::shared_ptr<RailConsist> leaving = std::move(consist_);
  if (leaving) leaving->remove(*this);
}

bool RailVehicle::movedByOthers() const {
  if (!placed_) return false;
  Vec3 d = transform().position() - placedAt_;
  return glm::dot(d, d) > kMovedTolerance * kMovedTolerance;
}

void RailVehicle::placeOnRails(const RailLine::Pose& pose, float /*speed*/) {
  transform().setPosition(pose.point);
  transform().setRotation(glm::quatLookAtLH(pose.tangent, Vec3(0.0f, 1.0f, 0.0f)));
  placedAt_ = pose.point;
  placed_ = true;
}

void RailVehicle::runOffRails(Vec3 /*velocity*/) {
  derailed_ = true;
  consist_.reset();
}

}  // namespace railhead
