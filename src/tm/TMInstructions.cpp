#include "tm/TMInstructions.h"

#include "platform/scene/SceneLists.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

void TMInstructions::onStart() {
  setShown(trains, false);
  if (dragInstruction) setShown(dragInstruction->parent(), true);
  setShown(buttonInstructions, false);
  start(hints());
}

Routine TMInstructions::hints() {
  // 1
  setShown(dragInstruction, true);
  co_await realSeconds(5.5);
  // 2
  setShown(dragInstruction, false);
  setShown(pinchInstruction, true);
  setShown(trains, true);
  co_await realSeconds(5.5);
  // 3: the last hint stays
  setShown(pinchInstruction, false);
  setShown(buttonInstructions, true);
}

RAILHEAD_COMPONENT(TMInstructions) {
  c.field("dragInstruction", &TMInstructions::dragInstruction)
      .field("pinchInstruction", &TMInstructions::pinchInstruction)
      .field("trains", &TMInstructions::trains)
      .field("buttonInstructions", &TMInstructions::buttonInstructions);
}

}  // namespace railhead
