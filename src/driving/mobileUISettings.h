#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace railhead {

class Text;

// The driving controls panel: slider or buttons, the camera cycle, the level label, and small
// level-load helpers. The brake cancels the throttle, as it must for a stop; when a stop's
// station scene has hidden the controls and they come back, the throttle is where the driver
// last set it before braking, so the train drives on as it came in.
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
  void onEnable() override;
  void onDisable() override { hidden_ = true; }

 private:
  void setBrakesOn(bool on);
  float throttleBeforeBrake_ = 0.0f;  // the driver's last forward setting, cancelled by the brake
  bool hidden_ = false;               // a station scene took the controls away
};

}  // namespace railhead
