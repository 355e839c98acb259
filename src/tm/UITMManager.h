#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace railhead {

// The UI flow of a TM level: its panels, pause, restart, continue and menu, completion with
// stars and cash, the game over after a crash, and the rewards of watched videos.
class UITMManager final : public Component {
 public:
  GameObject* pausePanel = nullptr;
  GameObject* completePanel = nullptr;
  GameObject* gameOverPanel = nullptr;
  std::vector<GameObject*> stars;
  int currentLevel = 0;
  GameObject* loadingScreen = nullptr;
  bool isGameOver = false;
  GameObject* warningSign = nullptr;
  GameObject* music = nullptr;
  GameObject* beforeReward = nullptr;
  GameObject* afterReward = nullptr;
  bool rewarded = false;

  void PauseGame();
  void ResumeGame();
  void ContineGame();
  void ResetGame();
  void GoToMainMenu();
  void RewardDouble();
  void RewardSkip();
  void MissionComplete();
  void GameOver();

  void onStart() override;
  void update() override;

 private:
  void DoubleCash();
  void SkipLevel();
  void unlockNext();
  std::string eventName(const char* prefix) const;
  Routine showStars();
  Routine showGameOver();
};

}  // namespace railhead
