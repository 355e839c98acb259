/*
 * Plays the Animation on the same object when the registered PlayAnimation op is called, or does
 * nothing without one.
 */
#include "driving/ArrowSignal.h"

#include "platform/media/Animation.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

void ArrowSignal::PlayAnimation() {
  if (auto* animation = get<Animation>()) animation->play();
}

RAILHEAD_COMPONENT(ArrowSignal) { c.op("PlayAnimation", &ArrowSignal::PlayAnimation); }

}  // namespace railhead
