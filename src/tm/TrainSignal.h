#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace railhead {

// A tappable signal: red shows its stop zone, which holds the next train until it turns
// green again.
class TrainSignal final : public Component {
 public:
  std::vector<GameObject*> redLights;
  std::vector<GameObject*> greenLights;
  GameObject* signalStopper = nullptr;
  bool isOn = true;  // green, open

  void ToggleSignal();

  void onStart() override;
  void onTap() override { ToggleSignal(); }

 private:
  void show(bool green);
};

}  // namespace railhead
