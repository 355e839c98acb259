#pragma once
#include <vector>

#include "platform/media/Material.h"
#include "platform/scene/Component.h"

namespace railhead {

struct SavedKey;

// A level's ground, whose look cycles with the level number: level n wears material n modulo
// the number of materials, and ChangeMaterial() steps to the next. Both modes' grounds derive
// from it; what touching them does is theirs.
class GroundCycle : public Component {
 public:
  std::vector<Material> groundMaterials;
  int currentMat = 0;
  int currentLevel = 0;

  void ChangeMaterial();

  void onStart() override;

 protected:
  // `level` is the key the mode passes its level number in.
  explicit GroundCycle(const SavedKey& level) : level_(level) {}

 private:
  void apply();

  const SavedKey& level_;
};

}  // namespace railhead
