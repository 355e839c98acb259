#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace railhead {

class TrainPlayerInput;

// Shows the chosen locomotive with its wagons in the driving scene.
class TrainSelector final : public Component {
 public:
  std::vector<GameObject*> engines;
  std::vector<GameObject*> train1Wagons;
  std::vector<GameObject*> train2Wagons;
  std::vector<GameObject*> train3Wagons;
  int currentTrain = 0;
  // Top speed of each locomotive at full throttle (km/h), as its data sheet in the showroom
  // gives it, handed to the driver's controls; empty: the controls keep their own.
  std::vector<float> topSpeeds;
  TrainPlayerInput* playerInput = nullptr;

  // The next locomotive, whether or not it was bought.
  void SwitchTrain();

  void onStart() override;

 private:
  void show();
};

}  // namespace railhead
