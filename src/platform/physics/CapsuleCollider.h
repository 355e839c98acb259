#pragma once
#include "platform/physics/Collider.h"

namespace railhead {

// A cylinder with rounded ends along one of the object's axes.
class CapsuleCollider final : public Collider {
 public:
  float radius = 0.5f;
  // Full length, end caps included; never shorter than the diameter.
  float height = 2.0f;
  // The long axis: 0 x, 1 y, 2 z.
  int direction = 1;

 protected:
  Shape shapeAt(const Pose& pose) const override;

 private:
  mutable bool warnedDirection_ = false;
};

}  // namespace railhead
