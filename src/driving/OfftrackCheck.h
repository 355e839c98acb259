#pragma once
#include <vector>

#include "platform/media/Material.h"
#include "platform/scene/Component.h"

namespace railhead {

// The ground around the tracks: its look follows the level, and the locomotive touching it
// (it ran off the track) flashes a warning and fails the level.
class OfftrackCheck final : public Component {
 public:
  GameObject* deathText = nullptr;
  std::vector<Material> groundMaterials;
  int currentMat = 0;
  int currentLevel = 0;

  void ChangeMaterial();

  void onStart() override;
  void onCollisionEnter(const Collision& collision) override;

 private:
  void apply();
  Routine FlashDeathAndDie();
};

}  // namespace railhead
