/*
 * Rolls wheels and rods to match the distance their vehicle covers. onStart records the placed
 * poses, lateUpdate turns each frame's movement into an angle, and place() rebuilds the poses from
 * those records, so rounding does not build up in the parts.
 */
#include "fx/RollingWheels.h"

#include <cmath>
#include <numbers>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

void RollingWheels::onStart() {
  last_ = transform().position();
  wheelRest_.clear();
  rodRest_.clear();
  // Empty slots get a placeholder so that both lists keep the same indices.
  for (GameObject* w : wheels) wheelRest_.push_back(w ? w->transform().localRotation : Quat(1, 0, 0, 0));
  for (GameObject* r : rods) rodRest_.push_back(r ? r->transform().localPosition : Vec3(0.0f));
}

void RollingWheels::lateUpdate() {
  Vec3 now = transform().position();
  // Signed, so reversing turns the wheels back; sideways movement adds nothing.
  float moved = glm::dot(now - last_, transform().forward());
  // Updated before the early return, so a skipped jump is not counted again next frame.
  last_ = now;
  if (radius <= 0.0f || std::abs(moved) > jump || moved == 0.0f) return;
  constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
  angle_ = std::fmod(angle_ + moved / radius, kTurn);
  place();
}

void RollingWheels::place() {
  // A turn about +x by a positive angle carries a wheel's top towards +z: rolling forward.
  Quat spin = glm::angleAxis(angle_, Vec3(1, 0, 0));
  for (size_t i = 0; i < wheels.size() && i < wheelRest_.size(); ++i)
    if (wheels[i]) wheels[i]->transform().localRotation = spin * wheelRest_[i];
  // The rods' placed position is taken as pins at the top. At angle 0 the offset is zero; a
  // quarter turn with a crank of 0.3 moves them by (0, -0.3, 0.3).
  Vec3 pin(0.0f, crank * std::cos(angle_), crank * std::sin(angle_));
  for (size_t i = 0; i < rods.size() && i < rodRest_.size(); ++i)
    if (rods[i]) rods[i]->transform().localPosition = rodRest_[i] + pin - Vec3(0.0f, crank, 0.0f);
}

RAILHEAD_COMPONENT(RollingWheels) {
  c.field("wheels", &RollingWheels::wheels)
      .field("rods", &RollingWheels::rods)
      .field("radius", &RollingWheels::radius)
      .field("crank", &RollingWheels::crank)
      .field("jump", &RollingWheels::jump);
}

}  // namespace railhead
