#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace railhead {

// The driver's keyboard bindings, by the input layer's key names. Held actions act every frame
// their key is down; pressed ones once, on the frame it goes down.
class TrainInputSettings final : public Component {
 public:
  std::string toggleEngine = "e";
  std::string forward = "w";
  std::string reverse = "s";
  std::string increaseSpeed = "page up";
  std::string decreaseSpeed = "page down";
  float speedIncreaseAmount = 5.0f;  // km/h
  std::string brakes = "space";
  std::string lights = "l";
  std::string internalLights = "i";
  std::string honk = "h";
  std::string bell = "b";
  std::string cabinLeftDoor = "1";
  std::string cabinRightDoor = "2";
  std::string passengerLeftDoor = "3";
  std::string passengerRightDoor = "4";
  std::vector<std::string> customEventTriggers;
};

}  // namespace railhead
