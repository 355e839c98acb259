#pragma once
#include "platform/physics/Collider.h"

namespace railhead {

// A box, turned and scaled with its object.
class BoxCollider final : public Collider {
 public:
  // Edge lengths in the object's own space.
  Vec3 size = Vec3(1.0f);

 protected:
  Shape shapeAt(const Pose& pose) const override;
};

}  // namespace railhead
