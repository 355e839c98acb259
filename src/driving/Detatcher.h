#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace railhead {

class LocomotiveController;
class RailWagon;
class ThrottleSlider;

// The coupling task of a level that starts with the wagons standing apart: the player reverses
// the locomotive 30 units onto them, and they couple.
class Detatcher final : public Component {
 public:
  GameObject* Wagons = nullptr;
  LocomotiveController* _locomotive = nullptr;
  GameObject* reverseInstructions = nullptr;
  GameObject* forwardInstruction = nullptr;
  ThrottleSlider* joystick = nullptr;
  bool alreadyDisabled = false;
  bool alreadyConnected = false;  // kept for the scenes that set it
  std::vector<GameObject*> platforms;
  std::vector<RailWagon*> wagons;
  Vec3 startTrainPosition{0.0f};
  GameObject* startCam = nullptr;
  bool wagonsAttached = false;

  void onStart() override;
  void update() override;
};

}  // namespace railhead
