#pragma once
#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/base/Math.h"
#include "platform/tween/Ease.h"

namespace railhead {

class RectTransform;

// Moves a user-interface element through `positions` in index order, one leg per `duration`,
// for ever.
//
// Each activation starts a leg towards the entry at `currentTargetPos` and only then looks up
// the element, so the very first leg (element still unknown) moves nothing but still advances
// the index: the first visible leg, started by the set-up, goes to the entry after the scene's
// `currentTargetPos`. A later activation starts a fresh chain; the earlier one finishes the leg
// it is on and stops there, so two chains never take turns with the index.
class MoveObjectMultiplePos final : public Component {
 public:
  Ease ease = kDefaultEase;
  RectTransform* thisTransform = nullptr;
  std::vector<Vec2> positions;
  int currentTargetPos = 0;
  Vec2 currentPos{0.0f};  // the entry at currentTargetPos
  float duration = 0.25f;

  void onEnable() override;
  void onStart() override;

 private:
  void startChain();
  void Move(Vec2 position, uint32_t chain);
  // currentTargetPos, brought back to 0 (with a warning) when the scene's index is out of range.
  int targetIndex();

  uint32_t chain_ = 0;
};

}  // namespace railhead
