#pragma once
#include "platform/scene/Component.h"

namespace railhead {

class Spline;

// A junction trigger: a car that enters it moves onto `splineToSet`. The engine decides for
// its whole train: its wagons take the spline that was the target when the engine passed.
class ChangeSplineTrack final : public Component {
 public:
  Spline* splineToSet = nullptr;
  bool noBackward = false;

  void onTriggerEnter(Collider& other) override;
};

}  // namespace railhead
