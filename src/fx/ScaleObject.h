#pragma once
#include "platform/scene/Component.h"
#include "platform/base/Math.h"
#include "platform/tween/Ease.h"

namespace railhead {

// Pulses the local scale of its object between its scene scale and `finalScale` (with
// `isMenuPlay`), or scales it on request: the showroom enlarges and shrinks its buttons with
// Scale.
class ScaleObject final : public Component {
 public:
  Vec3 originalScale{1.0f};
  Vec3 currentScale{1.0f};  // the next end of the pulse
  Vec3 finalScale{1.0f};
  Ease ease = kDefaultEase;
  float animationDuration = 1.0f;
  bool isMenuPlay = false;

  void onStart() override;

  // One tween of the local scale towards `scale`; with isMenuPlay each tween's end asks for the
  // next one, towards whichever end is due then.
  void Scale(Vec3 scale);
};

}  // namespace railhead
