#pragma once
#include "platform/scene/Component.h"

namespace railhead {

// A trigger volume on the first level's track that switches the tutorial's timed hints.
class TimeSlower final : public Component {
 public:
  int leftOrRightOrBrake = 0;  // 1 right, 2 brake, 3 left, 4 crossing, 5 station, anything else none

  void onTriggerEnter(Collider& other) override;
};

}  // namespace railhead
