/*
 * Gathers keys, on-screen buttons and the slider once per frame and writes them to the locomotive
 * as top speed, acceleration and brake, followed by one-off actions such as lights and doors. The
 * order inside update() matters, because the gauges read the top speed that later steps overwrite.
 * Whether the slider's object is active decides how the top speed is set, while the direction
 * listens to keys, buttons and slider alike.
 */
#include "driving/TrainPlayerInput.h"

#include <cmath>

#include "driving/DriverActions.h"
#include "driving/TrainInputSettings.h"
#include "driving/button.h"
#include "platform/scene/SceneLists.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/ThrottleSlider.h"

namespace railhead {

namespace {
// An unset image becomes a null object here, so no reference is formed through a null pointer.
GameObject* objectOf(Image* image) { return image ? &image->gameObject() : nullptr; }
}  // namespace

void TrainPlayerInput::onCreate() {
  // Both are looked up on this object, so the component has to sit on the locomotive itself;
  // without one, update() returns at once.
  _locomotive = get<LocomotiveController>();
  _doorController = get<DoorsController>();
  setShown(objectOf(forwardSlider), false);
  setShown(objectOf(reverseSlider), false);
}

// A missing slider reads as 0, the same as a centred one: no gauge and no direction from it.
float TrainPlayerInput::vertical() const { return joystick ? joystick->vertical() : 0.0f; }

void TrainPlayerInput::update() {
  // With input off nothing is written at all, so the locomotive keeps the last acceleration and
  // brake it was given here.
  if (!enablePlayerInput || !inputSettings || !_locomotive) return;
  const Input* keys = engine().system<Input>();
  auto held = [keys](const std::string& k) { return keys && keys->getKey(k); };
  auto pressed = [keys](const std::string& k) { return keys && keys->getKeyDown(k); };
  LocomotiveController& loco = *_locomotive;
  const TrainInputSettings& bind = *inputSettings;

  // 1. Gauges, from the top speed before this frame's change (they trail by a frame).
  // originalmaxSpeed must be above 0; a scene that breaks that shows an empty gauge.
  const float ratio = originalmaxSpeed > 0.0f ? loco.maxSpeed / originalmaxSpeed : 0.0f;
  const float v = vertical();
  // Each gauge shows for one sign of the deflection, and at exactly 0 both are hidden.
  setShown(objectOf(forwardSlider), v > 0.0f);
  setShown(objectOf(reverseSlider), v < 0.0f);
  if (v > 0.0f && forwardSlider) forwardSlider->fillAmount = ratio;
  if (v < 0.0f && reverseSlider) reverseSlider->fillAmount = ratio;

  // 2. Top speed: the slider's deflection, or the fixed top speed in button mode.
  if (joystick && joystick->gameObject().activeInHierarchy()) {
    // Only the size of the deflection counts here; its sign returns as the direction in step 3.
    // With originalmaxSpeed 60, a deflection of -0.5 gives a top speed of 30 and then an
    // acceleration of -1. At 0 the last top speed is kept.
    if (vertical() != 0.0f) loco.maxSpeed = std::fabs(vertical()) * originalmaxSpeed;
  } else {
    loco.maxSpeed = originalmaxSpeed;
  }

  // 3. Direction; forward wins when both apply.
  auto drives = [](const button* b) { return b && b->isPressed && !b->brakesOn; };
  // An on-screen button counts only while it is pressed and its brakesOn is clear, so a finger
  // resting on it cannot drive against the brake. The keys have no such lock.
  if (held(bind.forward) || drives(forward) || vertical() > 0.0f)
    loco.acceleration = 1.0f;
  else if (held(bind.reverse) || drives(backward) || vertical() < 0.0f)
    loco.acceleration = -1.0f;
  else
    loco.acceleration = 0.0f;

  // 4. Brake, unless the locomotive brakes by itself.
  if (!loco.automaticBrakes) loco.brake = held(bind.brakes) || (brakes && brakes->isPressed) ? 1.0f : 0.0f;

  // 5, 6. Speed steps.
  inputSettings->speedIncreaseAmount = std::fabs(inputSettings->speedIncreaseAmount);
  // bind and inputSettings are the same object, so the step used here is already the absolute
  // value. If both keys go down on one frame, the increase wins.
  if (pressed(bind.increaseSpeed))
    raiseTopSpeed(loco, bind.speedIncreaseAmount);
  else if (pressed(bind.decreaseSpeed))
    lowerTopSpeed(loco, bind.speedIncreaseAmount);

  // 7. Action keys, in this order.
  if (pressed(bind.lights)) loco.toggleExternalLights();
  if (pressed(bind.internalLights)) loco.toggleInternalLights();
  if (pressed(bind.honk)) loco.horn();
  if (pressed(bind.bell)) loco.toggleBell();
  if (pressed(bind.toggleEngine)) loco.toggleEngines();

  // 8. Doors.
  if (_doorController) {
    // These keys toggle, so they act on the frame the key goes down; testing for a held key would
    // flip the door every frame.
    if (pressed(bind.cabinLeftDoor)) toggleCabDoor(*_doorController, DoorSide::Left);
    if (pressed(bind.cabinRightDoor)) toggleCabDoor(*_doorController, DoorSide::Right);
    if (pressed(bind.passengerLeftDoor)) togglePassengerDoors(*_doorController, DoorSide::Left);
    if (pressed(bind.passengerRightDoor)) togglePassengerDoors(*_doorController, DoorSide::Right);
  }

  // 9. Custom keys; one without a matching action is ignored.
  for (size_t i = 0; i < bind.customEventTriggers.size(); ++i)
    if (pressed(bind.customEventTriggers[i]) && i < customEvents.size()) customEvents[i]();
}

RAILHEAD_COMPONENT(TrainPlayerInput) {
  c.field("forward", &TrainPlayerInput::forward)
      .field("backward", &TrainPlayerInput::backward)
      .field("brakes", &TrainPlayerInput::brakes)
      .field("joystick", &TrainPlayerInput::joystick)
      .field("originalmaxSpeed", &TrainPlayerInput::originalmaxSpeed)
      .field("forwardSlider", &TrainPlayerInput::forwardSlider)
      .field("reverseSlider", &TrainPlayerInput::reverseSlider)
      .field("enablePlayerInput", &TrainPlayerInput::enablePlayerInput)
      .field("inputSettings", &TrainPlayerInput::inputSettings)
      .field("customEvents", &TrainPlayerInput::customEvents)
      .field("_locomotive", &TrainPlayerInput::_locomotive)
      .field("_doorController", &TrainPlayerInput::_doorController);
}

}  // namespace railhead
