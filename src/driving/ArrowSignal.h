#pragma once
#include "platform/scene/Component.h"

namespace railhead {

// A signal that plays its animation when the scene asks.
class ArrowSignal final : public Component {
 public:
  void PlayAnimation();
};

}  // namespace railhead
