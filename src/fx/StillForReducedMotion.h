#pragma once
#include "platform/scene/Component.h"

namespace railhead {

class Animation;

// On a decoration that travels by its Animation (the menu's passing train, the showroom's
// turntable): while the player asks for reduced motion it stands where it is, and goes on from
// there when they no longer do. Read every frame, so the settings' switch applies at once.
class StillForReducedMotion final : public Component {
 public:
  void onStart() override;
  void update() override;

 private:
  Animation* animation_ = nullptr;
};

}  // namespace railhead
