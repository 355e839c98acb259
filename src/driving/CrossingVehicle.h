#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace railhead {

// What a crossing's car and crossing train share: one of its looks, chosen at random at level
// load, and a walk along its forward direction at `speed` per 1/60 s of real time (not scaled
// by the time scale: traffic keeps moving while the game is paused), until its position along
// the parent's z axis reaches `limit`. The component starts switched off; the crossing's trigger
// switches it on.
class CrossingVehicle : public Component {
 public:
  float speed = 0.0f;
  float limit = 0.0f;

  void onCreate() override;
  void update() override;

 protected:
  virtual std::vector<GameObject*>& looks() = 0;
};

// A road vehicle at a level crossing.
class AICar final : public CrossingVehicle {
 public:
  std::vector<GameObject*> cars;

 protected:
  std::vector<GameObject*>& looks() override { return cars; }
};

// A train crossing the player's line.
class AITrain final : public CrossingVehicle {
 public:
  std::vector<GameObject*> trains;

 protected:
  std::vector<GameObject*>& looks() override { return trains; }
};

}  // namespace railhead
