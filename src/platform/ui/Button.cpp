/*
 * Runs a button's action lists on pointer events, with two counters that keep held presses apart
 * from those whose down actions ran.
 */
#include "platform/ui/Button.h"

#include "platform/scenefile/Registry.h"

namespace railhead {

void Button::addOnClick(Callable<void()> call, std::string description) {
  onClick.emplace_back(std::move(call), std::move(description));
}

void Button::onPointerDown() {
  // Counted before the interactable check, so a disabled button still shows as pressed.
  ++pressCount_;
  if (!interactable) return;
  ++ranDownCount_;
  // Copies: an action may change the button's own lists.
  for (Action a : onDown) a();
}

void Button::onPointerUp() {
  if (pressCount_ > 0) --pressCount_;
  // Asks whether a down ran, not whether the button is interactable now: one disabled in mid-press
  // still runs onUp and ends its hold.
  if (ranDownCount_ == 0) return;
  --ranDownCount_;
  for (Action a : onUp) a();
}

void Button::onPointerClick() {
  if (!interactable) return;
  for (Action a : onClick) a();
}

RAILHEAD_COMPONENT(Button) {
  c.field("interactable", &Button::interactable)
      .field("onClick", &Button::onClick)
      .field("onDown", &Button::onDown)
      .field("onUp", &Button::onUp);
}

}  // namespace railhead
