#pragma once
#include "fx/SlidingElement.h"

namespace railhead {

// Slides a panel element to `finalPos` when it first appears and each time it is shown, and back
// to where the scene put it each time it is hidden.
class MoveObject final : public SlidingElement {
 public:
  void onStart() override;
};

}  // namespace railhead
