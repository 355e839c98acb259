/*
 * Drives a particle system from a locomotive's throttle, rewriting its rate, speed and size every
 * frame; without either of the two, update changes nothing.
 */
#include "fx/ExhaustPuffs.h"

#include <algorithm>

#include "platform/media/ParticleSystem.h"
#include "platform/rail/LocomotiveController.h"
#include "platform/scene/GameObject.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

void ExhaustPuffs::onStart() { puffs_ = gameObject().get<ParticleSystem>(); }

void ExhaustPuffs::update() {
  if (!puffs_ || !locomotive) return;
  // Clamped so the blends below stay between their idle and full values. Half throttle with the
  // defaults gives rate 6.75, speed 1.6 and size 0.8.
  float work = std::clamp(locomotive->throttle(), 0.0f, 1.0f);
  puffs_->rate = idleRate + (fullRate - idleRate) * work;
  puffs_->speed = idleSpeed + (fullSpeed - idleSpeed) * work;
  puffs_->size = idleSize + (fullSize - idleSize) * work;
}

RAILHEAD_COMPONENT(ExhaustPuffs) {
  c.field("locomotive", &ExhaustPuffs::locomotive)
      .field("idleRate", &ExhaustPuffs::idleRate)
      .field("fullRate", &ExhaustPuffs::fullRate)
      .field("idleSpeed", &ExhaustPuffs::idleSpeed)
      .field("fullSpeed", &ExhaustPuffs::fullSpeed)
      .field("idleSize", &ExhaustPuffs::idleSize)
      .field("fullSize", &ExhaustPuffs::fullSize);
}

}  // namespace railhead
