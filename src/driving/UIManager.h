#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace railhead {

class Text;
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
  // Where the game-over panel says what went wrong (optional).
  Text* failureReasonText = nullptr;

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

  // What ended (or will end) the level, in the player's words, from the part that fails it; the
  // first one told is the one the game-over panel shows. Told before GameOver(), or earlier by
  // a part that sees the failure coming (a train that ran through its last platform).
  void explainFailure(std::string reason);
  const std::string& failureReason() const { return failureReason_; }

  void onStart() override;
  void update() override;

 private:
  std::string eventName(const char* prefix) const;
  Routine DisableWagons();
  Routine ShowStars();
  Routine ShowGameOverPanel();

  std::string failureReason_;
};

}  // namespace railhead
