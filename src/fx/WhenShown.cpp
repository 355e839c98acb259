/*
 * Runs the actions of the scene's list, in list order, on each enable.
 */
#include "fx/WhenShown.h"

#include "platform/scenefile/Registry.h"

namespace railhead {

void WhenShown::onEnable() {
  for (const Action& a : calls) a();
}

RAILHEAD_COMPONENT(WhenShown) { c.field("calls", &WhenShown::calls); }

}  // namespace railhead
