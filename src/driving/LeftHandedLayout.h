#pragma once
#include "platform/scene/Component.h"

namespace railhead {

// Mirrors the driving controls left for right when the player drives left-handed (store key
// "LeftHanded" = 1): every element laid out on this object, and on each full-screen layer under
// it, swaps sides (anchors, pivot and offset across the vertical middle, the upright
// arrangement's too). What sits inside a button keeps its own look. One switch for the whole
// screen, read when the level starts.
class LeftHandedLayout final : public Component {
 public:
  void onCreate() override;
};

}  // namespace railhead
