#pragma once
#include "platform/scene/Component.h"

namespace railhead {

// Caps the frame rate, offers a game-speed toggle and a plain game-over display.
class GameManager final : public Component {
 public:
  GameObject* player = nullptr;
  GameObject* mobileUI = nullptr;
  GameObject* gameOverPanel = nullptr;
  GameObject* trackLevels = nullptr;  // kept for the scenes that set it; nothing reads it
  GameObject* TMLevels = nullptr;     // likewise

  void ToggleSpeed();
  void GameOver();

  void onCreate() override;
  void onStart() override;
};

}  // namespace railhead
