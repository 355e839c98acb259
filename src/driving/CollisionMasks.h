#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace railhead {

class LocomotiveController;

// Keeps this object's collider from ever touching the trains it lists (their active colliders,
// children included).
class IgnoreCollision final : public Component {
 public:
  std::vector<GameObject*> trainsToIgnore;
  Collider* thisCollider = nullptr;

  void onCreate() override;
};

// A trigger volume that, when the locomotive enters it, makes its partner's collider ignore
// that whole train for the rest of the level.
class IgnoreCollisionOnDemand final : public Component {
 public:
  IgnoreCollisionOnDemand* neighbour = nullptr;

  void IgnoreCollisionWith(LocomotiveController* train);

  void onTriggerEnter(Collider& other) override;
};

}  // namespace railhead
