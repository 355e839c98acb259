#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace railhead {

// On the player's locomotive: the crash into a barrier replaces the train by its wreck and
// fails the level.
class TrainDeath final : public Component {
 public:
  std::vector<GameObject*> objectsToDisable;
  std::vector<GameObject*> deadTrains;

  // No guard: a second contact (a wagon's collider stays) repeats every step.
  void Death();
};

}  // namespace railhead
