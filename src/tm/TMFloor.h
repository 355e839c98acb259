#pragma once
#include <vector>

#include "platform/media/Material.h"
#include "platform/scene/Component.h"

namespace railhead {

// The ground of the TM scene: its look follows the level number.
class TMFloor final : public Component {
 public:
  std::vector<Material> groundMaterials;
  int currentMat = 0;
  int currentLevel = 0;

  void ChangeMaterial();

  void onStart() override;
  void onCollisionEnter(const Collision& collision) override;

 private:
  void apply();
};

}  // namespace railhead
