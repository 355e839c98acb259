#pragma once
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

namespace railhead {

// Sweeps a shine across a button: after a random pause between `minDelay` and `maxDelay`
// seconds it moves in local x to `offset` over `duration`, jumps back to -`offset`, and pauses
// again, for ever. The first sweep starts from where the scene put the shine.
class UIShineMove final : public Component {
 public:
  float offset = 0.0f;
  float duration = 1.0f;
  float minDelay = 0.0f;
  float maxDelay = 0.0f;
  Ease ease = kDefaultEase;

  void onStart() override;

 private:
  void Animate();
};

}  // namespace railhead
