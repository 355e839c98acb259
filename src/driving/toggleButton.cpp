/*
 * Runs one driving button whose job is chosen by flags rather than by subclass. onCreate finds the
 * locomotive, doors and player input once and draws the starting caption; each press then carries
 * out the action of every flag that is set, flips isOn and redraws through showState. The flags
 * are tested independently, so one button may do several things at a press.
 */
#include "driving/toggleButton.h"

#include "driving/DriverActions.h"
#include "driving/TrainInputSettings.h"
#include "driving/TrainPlayerInput.h"
#include "platform/scene/SceneLists.h"
#include "platform/scenefile/Registry.h"
#include "platform/ui/Text.h"
#include "state/GameTexts.h"

namespace railhead {

void toggleButton::onCreate() {
  // defaultCondition wins over any isOn stored in the scene, and must be copied before showState
  // reads it.
  isOn = defaultCondition;
  showState();
  // One player locomotive per scene.
  _locomotive = scene().findOne<LocomotiveController>();
  _doorController = scene().findOne<DoorsController>();
  playerInput = scene().findOne<TrainPlayerInput>();
}

// A key from the text table takes precedence. With an empty key the caption is joined from its
// parts, so inputText "Bell " and enableText "on" show "Bell on". Only a lights button also swaps
// its two pictures.
void toggleButton::showState() {
  const std::string& key = isOn ? onText : offText;
  if (toggleText)
    toggleText->text = key.empty() ? inputText + (isOn ? enableText : disableText) : gameTexts(engine()).text(key);
  if (isLights) {
    setShown(lightOnImage, isOn);
    setShown(lightOffImage, !isOn);
  }
}

void toggleButton::onPointerDown() {
  // Each action needs only its own target: a scene without doors still has lights, and the
  // other way round.
  LocomotiveController* loco = _locomotive;
  if (isEngine && loco) loco->toggleEngines();
  if (isInternalLights && loco) loco->toggleInternalLights();
  if (isLights && loco) loco->toggleExternalLights();
  if (isHonk && loco) loco->horn();
  if (isBell && loco) loco->toggleBell();
  if (isLeftCabin && _doorController) toggleCabDoor(*_doorController, DoorSide::Left);
  if (isRightCabin && _doorController) toggleCabDoor(*_doorController, DoorSide::Right);
  if (isDetach && loco) loco->decouple(0);  // releases every wagon
  // Without player input or its settings the step is 0; the speed helpers below are still called,
  // with that 0.
  const float step = playerInput && playerInput->inputSettings ? playerInput->inputSettings->speedIncreaseAmount : 0.0f;
  if (isIncreaseSpeed && loco) raiseTopSpeed(*loco, step);
  if (isDecreaseSpeed && loco) lowerTopSpeed(*loco, step);
  // The state is flipped per press and not read back from the locomotive, so defaultCondition has
  // to match how the locomotive starts.
  isOn = !isOn;
  showState();
}

// The locomotive, door and input pointers are not listed because onCreate fills them.
RAILHEAD_COMPONENT(toggleButton) {
  c.field("toggleText", &toggleButton::toggleText)
      .field("inputText", &toggleButton::inputText)
      .field("enableText", &toggleButton::enableText)
      .field("disableText", &toggleButton::disableText)
      .field("onText", &toggleButton::onText)
      .field("offText", &toggleButton::offText)
      .field("isEngine", &toggleButton::isEngine)
      .field("isLights", &toggleButton::isLights)
      .field("isInternalLights", &toggleButton::isInternalLights)
      .field("isHonk", &toggleButton::isHonk)
      .field("isBell", &toggleButton::isBell)
      .field("isLeftCabin", &toggleButton::isLeftCabin)
      .field("isRightCabin", &toggleButton::isRightCabin)
      .field("isDetach", &toggleButton::isDetach)
      .field("isIncreaseSpeed", &toggleButton::isIncreaseSpeed)
      .field("isDecreaseSpeed", &toggleButton::isDecreaseSpeed)
      .field("defaultCondition", &toggleButton::defaultCondition)
      .field("isOn", &toggleButton::isOn)
      .field("lightOnImage", &toggleButton::lightOnImage)
      .field("lightOffImage", &toggleButton::lightOffImage)
      .op("onPointerDown", &toggleButton::onPointerDown);
}

}  // namespace railhead
