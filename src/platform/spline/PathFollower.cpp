#include "platform/spline/PathFollower.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/scenefile/Registry.h"
#include "platform/spline/Spline.h"

namespace railhead {

void PathFollower::setSpline(Spline* spline) {
  spline_ = spline;
  if (following_) place();
}

void PathFollower::setStartPosition(float fraction) {
  if (following_) return;
  startPosition_ = std::clamp(fraction, 0.0f, 1.0f);
}

void PathFollower::setDirection(FollowDirection direction) {
  direction_ = direction;
  if (following_ && orientToPath) place();
}

void PathFollower::onEnable() {
  if (following_) return;
  following_ = true;
  fraction_ = startPosition_;
  place();
}

void PathFollower::fixedUpdate() {
  if (!spline_ || followSpeed_ <= 0.0f) return;
  float length = spline_->length();
  if (length <= 0.0f) return;
  float step = followSpeed_ * Time::fixedDeltaTime / length;
  float next = fraction_ + (direction_ == FollowDirection::Forward ? step : -step);
  if (endBehaviour == EndBehaviour::Loop)
    next -= std::floor(next);
  else
    next = std::clamp(next, 0.0f, 1.0f);
  if (next == fraction_) return;  // standing at an end
  fraction_ = next;
  place();
}

namespace {
// The rotation that turns +z onto the unit vector `ahead` without roll: a pitch about x, then a
// yaw about y, each built from its half-way vector (cheaper than a look-at matrix, and every car
// needs one every physics step).
Quat headingAlong(Vec3 ahead) {
  float flat = std::sqrt(ahead.x * ahead.x + ahead.z * ahead.z);
  Quat pitch = glm::normalize(Quat(1.0f + flat, -ahead.y, 0.0f, 0.0f));
  float w = flat + ahead.z;
  // Heading straight back along -z: the half-way vector vanishes; that is half a turn about y.
  Quat yaw = w > 1e-6f * flat ? glm::normalize(Quat(w, 0.0f, ahead.x, 0.0f)) : Quat(0.0f, 0.0f, 1.0f, 0.0f);
  return yaw * pitch;
}
}  // namespace

void PathFollower::place() {
  if (!spline_) return;
  Spline::Sample at = spline_->sampleAtDistance(fraction_ * spline_->length(), cursor_);
  Vec3 ahead = direction_ == FollowDirection::Backward ? -at.tangent : at.tangent;
  // Straight up or down has no heading of its own; keep the last one.
  bool turn = orientToPath && ahead.x * ahead.x + ahead.z * ahead.z > 1e-8f;
  Quat heading = turn ? headingAlong(ahead) : Quat();

  // Written as local values through the parent's pose (a train root), which is cheaper than the
  // general matrix inverse behind Transform::setPosition: 200 cars move every physics step.
  Transform& t = transform();
  Transform* parent = t.parent();
  if (!parent) {
    t.localPosition = at.point;
    if (turn) t.localRotation = heading;
    return;
  }
  Quat toLocal = glm::conjugate(parent->rotation());
  t.localPosition = (toLocal * (at.point - parent->position())) / parent->lossyScale();
  if (turn) t.localRotation = glm::normalize(toLocal * heading);
}

RAILHEAD_COMPONENT(PathFollower) {
  c.property<Spline*>(
       "spline", [](const PathFollower& f) { return f.spline(); }, [](PathFollower& f, Spline* s) { f.setSpline(s); })
      .property<float>(
          "followSpeed", [](const PathFollower& f) { return f.followSpeed(); },
          [](PathFollower& f, float v) { f.setFollowSpeed(v); })
      .property<float>(
          "startPosition", [](const PathFollower& f) { return f.startPosition(); },
          [](PathFollower& f, float v) { f.setStartPosition(v); })
      .property<FollowDirection>(
          "direction", [](const PathFollower& f) { return f.direction(); },
          [](PathFollower& f, FollowDirection d) { f.setDirection(d); })
      .field("endBehaviour", &PathFollower::endBehaviour)
      .field("orientToPath", &PathFollower::orientToPath);
}

}  // namespace railhead
