/*
 * Moves the agent straight towards its destination, measuring on the x/z plane only.
 * setDestination starts the walk; update drops the path on arrival, after which remainingDistance
 * gives 0.
 */
#include "platform/spline/NavMeshAgent.h"

#include <cmath>

#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

namespace {
Vec2 ground(Vec3 v) { return Vec2(v.x, v.z); }
}  // namespace

void NavMeshAgent::setDestination(Vec3 target) {
  destination_ = target;
  hasPath_ = true;
}

void NavMeshAgent::resetPath() { hasPath_ = false; }

float NavMeshAgent::remainingDistance() const {
  if (!hasPath_) return 0.0f;
  return glm::length(ground(destination_) - ground(transform().position()));
}

void NavMeshAgent::update() {
  if (!hasPath_) return;
  Transform& t = transform();
  Vec3 here = t.position();
  Vec2 toGo = ground(destination_) - ground(here);
  float left = glm::length(toGo);
  // Also guards the division by left below: with a stoppingDistance of 0 or more, left is above 0
  // from here on.
  if (left <= stoppingDistance) {
    hasPath_ = false;
    return;
  }
  float step = speed * engine().time().deltaTime;
  if (step <= 0.0f) return;
  Vec2 dir = toGo / left;
  // This step would reach the stopping circle, so the agent lands on its edge: with left 2,
  // stoppingDistance 0.5 and step 1.6 it moves 1.5.
  if (step >= left - stoppingDistance) {
    Vec2 stopAt = ground(destination_) - dir * stoppingDistance;
    t.setPosition(Vec3(stopAt.x, here.y, stopAt.y));
    hasPath_ = false;
  } else {
    t.setPosition(here + Vec3(dir.x, 0.0f, dir.y) * step);
  }
  // x comes first in atan2 so that yaw 0 means +z; walking along +x gives 90 degrees.
  if (updateRotation) t.setRotation(quatFromEuler(Vec3(0.0f, glm::degrees(std::atan2(dir.x, dir.y)), 0.0f)));
}

RAILHEAD_COMPONENT(NavMeshAgent) {
  c.field("speed", &NavMeshAgent::speed)
      .field("stoppingDistance", &NavMeshAgent::stoppingDistance)
      .field("updateRotation", &NavMeshAgent::updateRotation)
      .op("ResetPath", &NavMeshAgent::resetPath);
}

}  // namespace railhead
