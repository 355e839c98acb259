#pragma once
#include "platform/scene/Component.h"

namespace railhead {

class Image;
class LocomotiveController;
class Text;
class ThrottleSlider;

// The first level's hint panel: one sentence at a time with a highlight of the control it
// names, the two shown and hidden together. The brake and junction hints slow the game to
// half speed until the player obeys. The player's train is watched as well as the
// slider, so the keys and the forward and backward buttons answer the hints as the slider and
// the brake button do.
class Instructions final : public Component {
 public:
  Image* slider = nullptr;
  Image* brakes = nullptr;
  Image* left = nullptr;
  Image* right = nullptr;
  Image* lights = nullptr;
  Image* horn = nullptr;
  Image* station = nullptr;  // highlight of the distance to the next stop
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
  // Before a road crossing: its red lamps mean stop (the brake's highlight; the brake answers
  // it as it answers the brake hint). Time runs on: the lamps and the cars are the lesson.
  void ShowCrossing();
  // Before the station: stop with the train inside the platform (the distance read-out).
  void ShowStation();
  void HideStation();

  void onCreate() override;
  void update() override;

 private:
  void show(Image* highlight, const char* key);  // key: the sentence in the text table
  void hide(Image* highlight);

  Image* showing_ = nullptr;  // the highlight that goes with the sentence on show
  LocomotiveController* _locomotive = nullptr;
};

}  // namespace railhead
