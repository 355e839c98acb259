#pragma once
#include <cstdint>

#include "platform/physics/Shape.h"
#include "platform/scene/Component.h"
#include "platform/base/Math.h"

namespace railhead {

class PhysicsWorld;
class Rigidbody;

// A volume that takes part in physics: a solid that bodies touch and rest on, or, with
// isTrigger, a volume that reports what is inside it. A collider exists for physics while it is
// enabled and its object is active in the scene; switching it off takes it out at once and
// without any exit event, and switching it on again makes it enter afresh.
class Collider : public Component {
 public:
  bool isTrigger = false;
  // The centre of the volume in the object's own space.
  Vec3 center = Vec3(0.0f);

  // The Rigidbody on this object or the nearest ancestor that has one; null for a static
  // collider. Colliders under one body move with it and never touch each other.
  Rigidbody* attachedRigidbody() const;
  // The world-space box around the volume as the transform stands now.
  Bounds bounds() const;
  // The volume in world space as the transform stands now.
  Shape worldShape() const;

  void onEnable() override;
  void onDisable() override;

 protected:
  // The volume in world space for an object at the given pose.
  virtual Shape shapeAt(const Pose& pose) const = 0;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;  // the world it is registered with, while it is
  uint32_t physicsId_ = 0;         // stable id for pair keys (0: none given yet)
  int32_t slot_ = -1;              // its place in the world's tables while registered
};

}  // namespace railhead
