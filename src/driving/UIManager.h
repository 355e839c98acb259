#pragma once
#include <optional>
#include <string>
#include <vector>

#include "level/LevelFlow.h"

namespace railhead {

class Text;
class ThrottleSlider;

// The driving level's flow (LevelFlow), with what only driving has: the game over that follows
// every failure, the reason shown on its panel, and the detach button of a detach stop.
class UIManager final : public LevelFlow {
 public:
  UIManager();

  int starValue = 3;  // read by nothing: every level earns all its stars
  GameObject* detatchButton = nullptr;
  std::vector<GameObject*> detatchAreas;
  std::vector<GameObject*> wagons;
  GameObject* detachCam = nullptr;
  bool hasDetached = false;
  ThrottleSlider* joystick = nullptr;
  GameObject* forwardInstuction = nullptr;
  // Where the game-over panel says what went wrong (optional).
  Text* failureReasonText = nullptr;
  // The drive's clock runs while these controls are shown: the station scenes, watched or
  // skipped, take nothing from a record.
  GameObject* controls = nullptr;

  void MissionComplete();
  // Told by the final platform when the train comes to rest there: the clock stops, and the
  // stop's distance from the platform's stop mark is kept for the completion panel.
  void finalStop(std::optional<double> metresFromMark);
  double drivenFor() const { return drivenFor_; }
  void GameOver();
  void EnableDetatchButton();
  void DisableDetatchButton();

  // What ended (or will end) the level, in the player's words, from the part that fails it; the
  // first one told is the one the game-over panel shows. Told before GameOver(), or earlier by
  // a part that sees the failure coming (a train that ran through its last platform).
  void explainFailure(std::string reason);
  const std::string& failureReason() const { return failureReason_; }

  void update() override;

 private:
  Routine DisableWagons();
  Routine ShowGameOverPanel();

  std::string failureReason_;
  double drivenFor_ = 0.0;
  bool stopped_ = false;
  std::optional<double> stopMetres_;
};

}  // namespace railhead
