#pragma once
#include "platform/scene/Component.h"

namespace railhead {

// Something the player's train must not hit: a contact by the locomotive or a wagon crashes it.
class TrainBarrier final : public Component {
 public:
  void onCollisionEnter(const Collision& collision) override;
};

}  // namespace railhead
