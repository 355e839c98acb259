/*
 * Tracks the finger on one on-screen button and, depending on its flags, also works the brake or
 * the double-speed clock. TrainPlayerInput polls isPressed every frame, whereas the brake calls go
 * out directly on press and release.
 */
#include "driving/button.h"

#include "driving/Instructions.h"
#include "driving/mobileUISettings.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"
#include "platform/store/KeyValueStore.h"
#include "state/Keys.h"

namespace railhead {

void button::onPointerDown() {
  // isBoosted pairs each speed-up with one return to normal: a repeated press changes nothing, nor
  // does a release without a boost.
  if (isFaster && !isBoosted) {
    engine().time().timeScale = 2.0f;
    isBoosted = true;
    engine().time().targetFrameRate = 90;
  }
  isPressed = true;
  // isPressed is already set, so buttons without the brake flag report their press too.
  if (!isBrakes) return;
  if (brakeSettings) brakeSettings->ApplyBrake();
  // In the first level the brake answers the tutorial's brake hint.
  if (engine().store().getInt(keys::CurrentTrackLevel) == 0)
    if (auto* hints = scene().findOne<Instructions>(); hints && hints->brakeShowing) hints->HideBrake();
}

void button::onPointerUp() {
  if (isFaster && isBoosted) {
    isBoosted = false;
    engine().time().timeScale = 1.0f;
    engine().time().targetFrameRate = 90;
  }
  isPressed = false;
  // Releasing unlocks the direction buttons but does not bring back the throttle that the brake
  // cancelled.
  if (isBrakes && brakeSettings) brakeSettings->StopBrake();
}

RAILHEAD_COMPONENT(button) {
  c.field("isPressed", &button::isPressed)
      .field("brakesOn", &button::brakesOn)
      .field("brakeSettings", &button::brakeSettings)
      .field("isBrakes", &button::isBrakes)
      .field("isFaster", &button::isFaster)
      .field("isBoosted", &button::isBoosted)
      .op("onPointerDown", &button::onPointerDown)
      .op("onPointerUp", &button::onPointerUp);
}

}  // namespace railhead
