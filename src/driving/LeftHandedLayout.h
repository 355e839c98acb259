#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace railhead {

class RectTransform;

// Mirrors the driving controls left for right when the player drives left-handed (store key
// "LeftHanded" = 1): every element laid out on this object, and on each full-screen layer under
// it, swaps sides (anchors, pivot and offset across the vertical middle, the upright
// arrangement's too). What sits inside a button keeps its own look. One switch for the whole
// screen, read when the level starts. The pairs of `keepSides` (entries 0 and 1, 2 and 3, ...)
// then swap places again, so a left and a right button (the junctions, the doors) stay left and
// right of each other.
class LeftHandedLayout final : public Component {
 public:
  std::vector<RectTransform*> keepSides;

  void onCreate() override;
};

}  // namespace railhead
