#pragma once
#include "level/GroundCycle.h"

namespace railhead {

// The ground of the TM scene: its look follows the level number (GroundCycle); a locomotive
// landing on it is only logged.
class TMFloor final : public GroundCycle {
 public:
  TMFloor();

  void onCollisionEnter(const Collision& collision) override;
};

}  // namespace railhead
