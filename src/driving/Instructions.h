#pragma once
#include "platform/scene/Component.h"

namespace railhead {

class Image;
class Text;
class ThrottleSlider;

// The first level's hint panel: one sentence at a time with a highlight of the control it
// names. The brake and junction hints slow the game to half speed until the player obeys.
class Instructions final : public Component {
 public:
  Image* slider = nullptr;
  Image* brakes = nullptr;
  Image* left = nullptr;
  Image* right = nullptr;
  Image* lights = nullptr;
  Image* horn = nullptr;
  Text* instructionText = nullptr;
  ThrottleSlider* joystick = nullptr;
  GameObject* instructionPanel = nullptr;
  GameObject* textHolder = nullptr;
  bool brakeShowing = false;
  bool alreadyDisabledSlider = false;

  void ShowBrake();
  void HideBrake();
  void ShowLeft();
  void HideLeft();
  void ShowRight();
  void HideRight();
  void HideSlider();
  void ShowLights();
  void HideLights();
  void ShowHorn();
  void HideHorn();

  void onCreate() override;
  void update() override;

 private:
  void show(Image* highlight, const char* text);
  void hide(Image* highlight);
};

}  // namespace railhead
