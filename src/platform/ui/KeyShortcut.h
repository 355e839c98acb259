#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace railhead {

// A key that presses this object's button while it is shown: Esc ("escape", also a gamepad's
// B and Start) on a panel's back arrow, a question's "no" and a level's pause button; the
// arrow keys (a gamepad's shoulders) on the driving junction buttons. When several shown
// buttons share a key, the one drawn on top is pressed, so an open panel's own back button
// wins over what lies under it. The UiSystem does the pressing.
class KeyShortcut final : public Component {
 public:
  std::string key;  // the input layer's name of it ("escape", "left")
};

}  // namespace railhead
