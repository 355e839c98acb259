#pragma once
#include "platform/scene/Component.h"

namespace railhead {

// The tutorial overlay of a TM level: a drag hint, a pinch hint, then a hint about the buttons.
// It runs on real time, so it goes on while the game is paused; the level's trains stay hidden
// until the button hint has been on show a few seconds.
class TMInstructions final : public Component {
 public:
  GameObject* dragInstruction = nullptr;
  GameObject* pinchInstruction = nullptr;
  GameObject* trains = nullptr;
  GameObject* buttonInstructions = nullptr;

  void onStart() override;

 private:
  Routine hints();
};

}  // namespace railhead
