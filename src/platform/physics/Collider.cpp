/*
 * Ties a collider to the engine's PhysicsWorld: enabling registers it if there is such a world,
 * and disabling removes it through the pointer that registration set.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"

namespace railhead {

Rigidbody* Collider::attachedRigidbody() const { return gameObject().getInParent<Rigidbody>(); }

Shape Collider::worldShape() const { return shapeAt(worldPose(transform())); }

Bounds Collider::bounds() const { return worldShape().bounds(); }

void Collider::onEnable() {
  if (auto* world = engine().system<PhysicsWorld>()) world->add(*this);
}

void Collider::onDisable() {
  if (world_) world_->remove(*this);
}

}  // namespace railhead
