#pragma once
#include "platform/scene/Component.h"
#include "platform/base/Math.h"
#include "platform/tween/Ease.h"

namespace railhead {

// Rocks its object's world rotation between its scene rotation and `finalRot` (Euler degrees),
// one second each way, for ever.
class RotateObject final : public Component {
 public:
  Vec3 finalRot{0.0f};
  Ease ease = kDefaultEase;
  Vec3 originalRot{0.0f};
  Vec3 currentRot{0.0f};  // the next end of the rocking

  void onStart() override;

 private:
  void Rotate(Vec3 rotation);
};

}  // namespace railhead
