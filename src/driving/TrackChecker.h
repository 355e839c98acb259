#pragma once
#include "platform/scene/Component.h"

namespace railhead {

// On every switchable track piece: a piece retired by a junction choice removes itself only
// once the locomotive has left it, so track never vanishes under the train.
class TrackChecker final : public Component {
 public:
  GameObject* neighbour = nullptr;
  bool canBeDisabled = true;
  bool toBeDisabled = false;
  bool enabledByReverse = false;

  void SetForDisable();

  void onEnable() override;
  void onStart() override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;
};

}  // namespace railhead
