#pragma once
#include "platform/scene/Component.h"

namespace railhead {

// A guard zone around a junction: while a railroad train is on it, its control is hidden so
// the player cannot switch it under the train.
class TMTrackControl final : public Component {
 public:
  GameObject* trackChanger = nullptr;

  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;
};

}  // namespace railhead
