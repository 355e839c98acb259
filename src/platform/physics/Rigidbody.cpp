/*
 * Joins the engine's physics world on enable and leaves it on disable, and registers the body's
 * fields by name.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

void Rigidbody::onEnable() {
  if (auto* world = engine().system<PhysicsWorld>()) world->add(*this);
}

void Rigidbody::onDisable() {
  // Still null if onEnable found no physics world: only PhysicsWorld, a friend, can set it from
  // outside.
  if (world_) world_->remove(*this);
}

RAILHEAD_COMPONENT(Rigidbody) {
  c.field("isKinematic", &Rigidbody::isKinematic)
      .field("useGravity", &Rigidbody::useGravity)
      .field("velocity", &Rigidbody::velocity)
      .field("mass", &Rigidbody::mass)
      .field("freezeRotation", &Rigidbody::freezeRotation);
}

}  // namespace railhead
