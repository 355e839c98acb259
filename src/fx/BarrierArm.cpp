/*
 * Swings a barrier arm between two angles according to whether a watched object is shown. Both
 * onStart and update ask target() for the wanted angle: the first jumps to it, the second moves
 * angle_ towards it by a limited step each frame.
 */
#include "fx/BarrierArm.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

namespace {
float target(const BarrierArm& arm) {
  // The object counts as shown only if its parents are active too; with none assigned the arm
  // stays open.
  bool closed = arm.closedWhile && arm.closedWhile->activeInHierarchy();
  return closed ? arm.closedAngle : arm.openAngle;
}
}  // namespace

// The arm starts where the lamps put it, with no swing at a level's first frame.
void BarrierArm::onStart() {
  rest_ = transform().localEulerAngles();
  angle_ = target(*this);
  transform().setLocalEulerAngles(Vec3(angle_, rest_.y, rest_.z));
}

void BarrierArm::update() {
  float goal = target(*this);
  // Exact comparison works because min and max below land on the goal itself. At 45 degrees a
  // second a 0.02 s frame moves 0.9 degrees, so an arm at -0.5 heading for 0 stops at 0, not 0.4.
  if (angle_ == goal) return;
  float step = degreesPerSecond * engine().time().deltaTime;
  angle_ = goal > angle_ ? std::min(goal, angle_ + step) : std::max(goal, angle_ - step);
  transform().setLocalEulerAngles(Vec3(angle_, rest_.y, rest_.z));
}

RAILHEAD_COMPONENT(BarrierArm) {
  c.field("closedWhile", &BarrierArm::closedWhile)
      .field("closedAngle", &BarrierArm::closedAngle)
      .field("openAngle", &BarrierArm::openAngle)
      .field("degreesPerSecond", &BarrierArm::degreesPerSecond);
}

}  // namespace railhead
