#pragma once
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace railhead {

class GameObject;

// Turns a vehicle's wheels by the distance its object moved along its own forward since the
// last frame, whatever moved it (the rail physics, a crossing car's drive, an animation clip),
// so they roll without slipping: `radius` metres of travel turn them one radian. Each wheel
// turns about its parent's x (the axle across the vehicle) on top of the turn it was placed
// with. `rods` (a steam engine's coupling rods) go round with the crank pins, `crank` metres
// from the axles, without turning. A jump of more than `jump` metres in a frame (a level put
// back at its start) turns nothing. A look only: nothing the game decides reads it.
class RollingWheels final : public Component {
 public:
  std::vector<GameObject*> wheels;
  std::vector<GameObject*> rods;
  float radius = 0.45f;
  float crank = 0.3f;
  float jump = 20.0f;

  // Radians turned so far, kept within one turn.
  float angle() const { return angle_; }

  void onStart() override;
  void lateUpdate() override;

 private:
  void place();

  float angle_ = 0.0f;
  Vec3 last_{0.0f};
  std::vector<Quat> wheelRest_;
  std::vector<Vec3> rodRest_;
};

}  // namespace railhead
