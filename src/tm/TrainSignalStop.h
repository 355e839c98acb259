#pragma once
#include "platform/scene/Component.h"

namespace railhead {

// A red signal's stop zone: halts a TM train whose engine enters it (and brakes a railroad
// locomotive), and restarts the held train when the zone goes away.
class TrainSignalStop final : public Component {
 public:
  GameObject* trainParent = nullptr;
  float followSpeedWhenEnter = 0.0f;

  void onEnable() override;
  void onDisable() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  void hold(Collider& other, bool entering);
  bool wagonsIgnored_ = false;
};

}  // namespace railhead
