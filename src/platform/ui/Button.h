#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scenefile/Action.h"
#include "platform/ui/PointerHandler.h"

namespace railhead {

// An on-screen button. A click (down and up on the button) runs `onClick` in order; `onDown`
// and `onUp` run when a finger lands on it and when that press ends, for hold-style bindings.
// While not interactable it still catches presses (nothing under it gets them) but runs
// nothing; an up still follows a down that ran.
class Button final : public Component, public PointerHandler {
 public:
  bool interactable = true;
  std::vector<Action> onClick;
  std::vector<Action> onDown;
  std::vector<Action> onUp;

  // A click handler added while the game runs (a platform listens to the brake button).
  void addOnClick(Callable<void()> call, std::string description);

  // True from a press that went down on it until that press ends; the renderer shows it.
  bool pressed() const { return pressCount_ > 0; }

  void onPointerDown() override;
  void onPointerUp() override;
  void onPointerClick() override;

 private:
  int pressCount_ = 0;     // fingers holding it
  int ranDownCount_ = 0;   // of those, presses whose onDown ran
};

}  // namespace railhead
