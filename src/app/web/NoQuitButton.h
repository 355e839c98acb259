#pragma once
#include "platform/scene/EngineSystem.h"

namespace railhead {

// A page cannot close its own tab: a Quit there would only stop the game and leave the player
// in front of a frozen picture. So on the web the menu's way to the quit question is hidden.
class NoQuitButton final : public EngineSystem {
 public:
  void sceneStarting(Scene& scene) override;
};

}  // namespace railhead
