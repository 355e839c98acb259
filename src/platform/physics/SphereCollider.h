#pragma once
#include "platform/physics/Collider.h"

namespace railhead {

// A ball; its radius grows with the largest of the object's scale factors.
class SphereCollider final : public Collider {
 public:
  float radius = 0.5f;

 protected:
  Shape shapeAt(const Pose& pose) const override;
};

}  // namespace railhead
