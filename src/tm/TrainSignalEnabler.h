#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace railhead {

// A light-reset volume: a "DummyStation" body entering it turns a set of signal lights green.
// It changes the lights only, never a signal or its stop zone.
class TrainSignalEnabler final : public Component {
 public:
  std::vector<GameObject*> greenLights;
  std::vector<GameObject*> redLights;

  void onTriggerEnter(Collider& other) override;
};

}  // namespace railhead
