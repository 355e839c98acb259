#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace railhead {

// The root of a TM train: draws one look for the engine and its three wagons (or wears the
// `look` the level gives it, whose colour marks the station it is bound for), and stops or
// restarts all its cars at once.
class TrainRandomiser final : public Component {
 public:
  std::vector<GameObject*> engines;
  std::vector<GameObject*> wagons1;
  std::vector<GameObject*> wagons2;
  std::vector<GameObject*> wagons3;
  std::vector<GameObject*> splineFollowers;
  int look = -1;  // -1: drawn at random

  void StopEngineAndWagons();
  void MoveEngineAndWagons(float speed);

  void onStart() override;
};

}  // namespace railhead
