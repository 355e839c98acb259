#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace railhead {

// Something the player's train must not hit: a contact by the locomotive or a wagon crashes it.
class TrainBarrier final : public Component {
 public:
  // What the game-over panel says when this is what the train hit ("You hit a car at the road
  // crossing"); empty says the train hit a barrier.
  std::string failureReason;

  void onCollisionEnter(const Collision& collision) override;
};

}  // namespace railhead
