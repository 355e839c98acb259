#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace railhead {

class Text;

// The driving controls panel: slider or buttons, the camera cycle, the level label, and small
// level-load helpers.
class mobileUISettings final : public Component {
 public:
  GameObject* joystick = nullptr;
  GameObject* forward = nullptr;
  GameObject* backward = nullptr;
  std::vector<GameObject*> cams;
  std::vector<GameObject*> engineCams;
  GameObject* completePanel = nullptr;
  int currentCam = 0;
  Text* currentLevelText = nullptr;

  void ToggleInput();
  void ToggleCameras();
  void ApplyBrake();
  void StopBrake();
  void LoadLevel(int levelToLoad);
  void Reset();
  void LevelComplete();

  void onCreate() override;

 private:
  void setBrakesOn(bool on);
};

}  // namespace railhead
