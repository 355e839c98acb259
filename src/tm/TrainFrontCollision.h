#pragma once
#include "platform/scene/Component.h"

namespace railhead {

// A trigger on the front of a railroad train in a TM level: the first railroad vehicle to run
// into it ends the level with one explosion, here.
class TrainFrontCollision final : public Component {
 public:
  GameObject* explosion = nullptr;  // shared by every front trigger of the level

  void onTriggerEnter(Collider& other) override;
};

}  // namespace railhead
