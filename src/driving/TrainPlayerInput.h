#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scenefile/Action.h"

namespace railhead {

class button;
class DoorsController;
class Image;
class LocomotiveController;
class ThrottleSlider;
class TrainInputSettings;

// Maps the driver's controls onto the locomotive once per frame: the throttle slider (or the
// forward and backward buttons), the brake, the speed-step, light, horn, bell and door keys.
class TrainPlayerInput final : public Component {
 public:
  button* forward = nullptr;
  button* backward = nullptr;
  button* brakes = nullptr;
  ThrottleSlider* joystick = nullptr;
  float originalmaxSpeed = 60.0f;  // km/h at full slider deflection, and in button mode
  Image* forwardSlider = nullptr;
  Image* reverseSlider = nullptr;
  bool enablePlayerInput = false;
  TrainInputSettings* inputSettings = nullptr;
  std::vector<Action> customEvents;
  LocomotiveController* _locomotive = nullptr;
  DoorsController* _doorController = nullptr;

  void onCreate() override;
  void update() override;

 private:
  float vertical() const;
};

}  // namespace railhead
