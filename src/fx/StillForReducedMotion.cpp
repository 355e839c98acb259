/*
 * Finds its object's Animation once at start, then sets its speed to 0 or 1 each frame from the
 * stored motion setting.
 */
#include "fx/StillForReducedMotion.h"

#include "platform/media/Animation.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"
#include "state/MotionSetting.h"

namespace railhead {

void StillForReducedMotion::onStart() { animation_ = get<Animation>(); }

void StillForReducedMotion::update() {
  if (animation_) animation_->speed = motionReduced(engine().store()) ? 0.0f : 1.0f;
}

RAILHEAD_COMPONENT(StillForReducedMotion) {}

}  // namespace railhead
