#pragma once
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace railhead {

class GameObject;

// A crossing's barrier: its object (the arm's pivot) swings about its x to lie across the road
// (`closedAngle`) while `closedWhile` is shown, the crossing's lamp that lets the train go, and
// stands up (`openAngle`) while the road has its turn, at `degreesPerSecond` of scaled time.
// A look only: the crossing's cars and lamps decide who goes.
class BarrierArm final : public Component {
 public:
  GameObject* closedWhile = nullptr;
  float closedAngle = 0.0f;
  float openAngle = -80.0f;
  float degreesPerSecond = 45.0f;

  void onStart() override;
  void update() override;

 private:
  float angle_ = 0.0f;
  Vec3 rest_{0.0f};
};

}  // namespace railhead
