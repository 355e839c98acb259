#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace railhead {

// Releases a level's trains one after another, a fixed interval of game time apart.
class TrainSpawner final : public Component {
 public:
  std::vector<GameObject*> trains;
  float timeBetweenEachSpawn = 0.0f;

  void onStart() override;

 private:
  Routine release();
};

}  // namespace railhead
