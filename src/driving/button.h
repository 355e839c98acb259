#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"

namespace railhead {

class mobileUISettings;

// A press-and-hold on-screen button that reports whether a finger is on it: the forward,
// backward, brake and fast-forward buttons of the driving controls.
class button final : public Component, public PointerHandler {
 public:
  bool isPressed = false;
  bool brakesOn = false;
  mobileUISettings* brakeSettings = nullptr;
  bool isBrakes = false;
  bool isFaster = false;
  bool isBoosted = false;

  void onCreate() override { brakesOn = false; }
  void onPointerDown() override;
  void onPointerUp() override;
};

}  // namespace railhead
