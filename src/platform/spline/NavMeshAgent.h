#pragma once
#include "platform/scene/Component.h"
#include "platform/base/Math.h"

namespace railhead {

// Walks its object to a destination. The walkable area is the level's ground: the agent goes
// in a straight line across the horizontal plane (its height is kept), turning to face where it
// walks, at `speed` units per scaled second. The scene places waypoints so that the straight
// line is free; there is no obstacle avoidance.
class NavMeshAgent final : public Component {
 public:
  float speed = 3.5f;
  // How close (on the ground plane) counts as arrived.
  float stoppingDistance = 0.0f;
  bool updateRotation = true;

  void setDestination(Vec3 target);
  // Stops walking; the agent stays where it is.
  void resetPath();
  bool hasPath() const { return hasPath_; }
  Vec3 destination() const { return destination_; }
  // The ground-plane distance left to the destination; 0 without a path.
  float remainingDistance() const;

  void update() override;

 private:
  bool hasPath_ = false;
  Vec3 destination_{0.0f};
};

}  // namespace railhead
