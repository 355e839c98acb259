#pragma once
#include "platform/scene/Component.h"
#include "platform/base/Math.h"

namespace railhead {

class PhysicsWorld;

// Makes its object, and the colliders on it and below it, a moving body. A kinematic body is
// moved only by game code setting its transform; a dynamic one falls under gravity, moves by
// its velocity and is pushed out of the solid colliders it runs into. Bodies do not spin:
// physics never changes their rotation.
class Rigidbody final : public Component {
 public:
  bool isKinematic = false;
  bool useGravity = true;
  // World metres per second; physics moves a dynamic body by it every step.
  Vec3 velocity = Vec3(0.0f);
  // Shares out the push between two dynamic bodies that meet.
  float mass = 1.0f;
  bool freezeRotation = false;

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
};

}  // namespace railhead
