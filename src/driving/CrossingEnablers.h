#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace railhead {

// The trigger before a road crossing: the locomotive releases the cars, the lights turn red
// and a warning shows for 2 s; the lights turn green again `timeToWait` real seconds later.
// It fires once, whatever body comes first.
class AICarsEnabler final : public Component {
 public:
  std::vector<GameObject*> AICars;
  GameObject* warningSign = nullptr;
  std::vector<GameObject*> greenLights;
  std::vector<GameObject*> redLights;
  float timeToWait = 0.0f;

  void onTriggerEnter(Collider& other) override;

 private:
  Routine warn();
};

// The trigger before a rail crossing: the locomotive releases the crossing train and the red
// lights come on for good; a warning shows for 2 s. It fires once.
class AITrainEnabler final : public Component {
 public:
  GameObject* AITrain = nullptr;
  GameObject* warningSign = nullptr;
  std::vector<GameObject*> redLights;

  void onTriggerEnter(Collider& other) override;

 private:
  Routine warn();
};

}  // namespace railhead
