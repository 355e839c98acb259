#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"

namespace railhead {

class DoorsController;
class LocomotiveController;
class Text;
class TrainPlayerInput;

// A tap button of the driving controls that performs its locomotive actions on every tap (on
// the press, not the release) and shows an on/off caption.
class toggleButton final : public Component, public PointerHandler {
 public:
  Text* toggleText = nullptr;
  std::string inputText;
  std::string enableText;
  std::string disableText;
  // The captions' keys in the text table for on and off, over the three texts above.
  std::string onText, offText;
  bool isEngine = false;
  bool isLights = false;
  bool isInternalLights = false;
  bool isHonk = false;
  bool isBell = false;
  bool isLeftCabin = false;
  bool isRightCabin = false;
  bool isDetach = false;
  bool isIncreaseSpeed = false;
  bool isDecreaseSpeed = false;
  bool defaultCondition = false;
  bool isOn = false;
  LocomotiveController* _locomotive = nullptr;
  DoorsController* _doorController = nullptr;
  TrainPlayerInput* playerInput = nullptr;
  GameObject* lightOnImage = nullptr;
  GameObject* lightOffImage = nullptr;

  void onCreate() override;
  void onPointerDown() override;

 private:
  void showState();
};

}  // namespace railhead
