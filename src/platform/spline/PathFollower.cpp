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

void PathFollower::place() {
  if (!spline_) return;
  float d = fraction_ * spline_->length();
  Transform& t = transform();
  t.setPosition(spline_->pointAtDistance(d));
  if (!orientToPath) return;
  Vec3 ahead = spline_->tangentAtDistance(d);
  if (direction_ == FollowDirection::Backward) ahead = -ahead;
  Vec3 up(0, 1, 0);
  // Straight up or down the slope has no heading of its own; keep the last one.
  if (glm::length(glm::cross(ahead, up)) < 1e-4f) return;
  t.setRotation(glm::quatLookAtLH(ahead, up));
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
