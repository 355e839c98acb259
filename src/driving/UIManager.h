#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace railhead {

class ThrottleSlider;

// The driving level's panels and outcome: pause, completion with stars and cash, game over,
// the two rewarded offers, the detach button of a detach stop, and the way on or back.
class UIManager final : public Component {
 public:
  GameObject* pausePanel = nullptr;
  GameObject* completePanel = nullptr;
  GameObject* gameOverPanel = nullptr;
  std::vector<GameObject*> stars;
  int starValue = 3;
  int currentLevel = 0;
  GameObject* loadingScreen = nullptr;
  GameObject* detatchButton = nullptr;
  std::vector<GameObject*> detatchAreas;
  std::vector<GameObject*> wagons;
  GameObject* detachCam = nullptr;
  bool hasDetached = false;
  ThrottleSlider* joystick = nullptr;
  GameObject* forwardInstuction = nullptr;
  GameObject* beforeReward = nullptr;
  GameObject* afterReward = nullptr;
  bool rewarded = false;

  void PauseGame();
  void ResumeGame();
  void ResetGame();
  void GoToMainMenu();
  void ContineGame();
  void RewardDouble();
  void RewardSkip();
  void DoubleCash();
  void SkipLevel();
  void MissionComplete();
  void GameOver();
  void EnableDetatchButton();
  void DisableDetatchButton();

  void onStart() override;
  void update() override;

 private:
  std::string eventName(const char* prefix) const;
  Routine DisableWagons();
  Routine ShowStars();
  Routine ShowGameOverPanel();
};

}  // namespace railhead
