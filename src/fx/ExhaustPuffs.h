#pragma once
#include "platform/scene/Component.h"

namespace railhead {

class LocomotiveController;
class ParticleSystem;

// A locomotive's chimney or exhaust: the particle system on this object puffs as the engine
// works, a thin wisp at idle and quick, large, fast puffs at full throttle (the speed model's
// throttle, which follows the driver's lever). The system should draw from its own random
// stream (`ParticleSystem.seed`): its rate follows the player, and the game's draws must not.
class ExhaustPuffs final : public Component {
 public:
  LocomotiveController* locomotive = nullptr;
  float idleRate = 1.5f;  // puffs a second
  float fullRate = 12.0f;
  float idleSpeed = 0.6f;  // metres a second
  float fullSpeed = 2.6f;
  float idleSize = 0.5f;
  float fullSize = 1.1f;

  void onStart() override;
  void update() override;

 private:
  ParticleSystem* puffs_ = nullptr;
};

}  // namespace railhead
