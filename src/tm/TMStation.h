#pragma once
#include "platform/scene/Component.h"

namespace railhead {

// A station's trigger volume: takes an arriving train off the track and reports it. Any
// station takes any train.
class TMStation final : public Component {
 public:
  GameObject* levelManager = nullptr;

  void onTriggerEnter(Collider& other) override;

 private:
  void arrived(GameObject& car);
};

}  // namespace railhead
