#pragma once
#include "platform/scene/Component.h"

namespace railhead {

class Spline;

// One car of a TM train: its role in the train, the spline a wagon takes at the next junction,
// and crash detection, which ends the level.
class TMEngineAndWagon final : public Component {
 public:
  GameObject* explosion = nullptr;
  bool isEngine = false;
  bool isWagon = false;
  Spline* splineToFollow = nullptr;
  bool noToBackward = false;

  // A wagon takes the spline its engine chose at the junction it is now passing.
  void SetSplineToFollow();

  void onCollisionEnter(const Collision& collision) override;
};

}  // namespace railhead
