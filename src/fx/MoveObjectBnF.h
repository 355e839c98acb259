#pragma once
#include "fx/SlidingElement.h"

namespace railhead {

// Moves a user-interface element back and forth between where the scene put it and `finalPos`,
// one leg per `duration`, for ever; slides as MoveObject does when shown and hidden.
class MoveObjectBnF final : public SlidingElement {
 public:
  Vec2 currentPos{0.0f};  // the next end of the back-and-forth
  float duration = 0.25f;

  void onStart() override;

 private:
  void Move(Vec2 position);
};

}  // namespace railhead
