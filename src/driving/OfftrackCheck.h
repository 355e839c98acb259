#pragma once
#include "level/GroundCycle.h"

namespace railhead {

// The ground around the tracks: its look follows the level (GroundCycle), and the locomotive
// touching it (it ran off the track) flashes a warning and fails the level.
class OfftrackCheck final : public GroundCycle {
 public:
  OfftrackCheck();

  GameObject* deathText = nullptr;

  void onCollisionEnter(const Collision& collision) override;

 private:
  Routine FlashDeathAndDie();
};

}  // namespace railhead
