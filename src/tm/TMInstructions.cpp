#include "tm/TMInstructions.h"

#include "platform/scene/SceneLists.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

namespace {
constexpr float kReadingSeconds = 4.0f;
}  // namespace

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
  co_await realSeconds(5.5);
  // 3: the last hint stays. The trains come only once it has been read: the player's first
  // decision must not come before the hint that tells how to make it.
  setShown(pinchInstruction, false);
  setShown(buttonInstructions, true);
  co_await realSeconds(kReadingSeconds);
  setShown(trains, true);
}

RAILHEAD_COMPONENT(TMInstructions) {
  c.field("dragInstruction", &TMInstructions::dragInstruction)
      .field("pinchInstruction", &TMInstructions::pinchInstruction)
      .field("trains", &TMInstructions::trains)
      .field("buttonInstructions", &TMInstructions::buttonInstructions);
}

}  // namespace railhead
