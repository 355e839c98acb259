/*
 * Switches off collisions pair by pair between one collider and those found under a train's root
 * object. One component does it for a fixed list at creation, the other when a locomotive enters
 * its partner's volume.
 */
#include "driving/CollisionMasks.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/rail/LocomotiveController.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

namespace {
// Covers the colliders found at the time of the call; one added to the train later still collides.
void ignoreAllUnder(Component& self, Collider* own, GameObject& root) {
  auto* world = self.engine().system<PhysicsWorld>();
  if (!own || !world) return;
  for (Collider* other : root.getAllInChildren<Collider>()) world->ignoreCollision(*own, *other);
}
}  // namespace

void IgnoreCollision::onCreate() {
  thisCollider = get<Collider>();
  for (GameObject* train : trainsToIgnore)
    if (train) ignoreAllUnder(*this, thisCollider, *train);
}

void IgnoreCollisionOnDemand::IgnoreCollisionWith(LocomotiveController* train) {
  if (!train) return;
  GameObject& locomotive = train->gameObject();
  // Starting from the parent also takes in the objects beside the locomotive.
  ignoreAllUnder(*this, get<Collider>(), locomotive.parent() ? *locomotive.parent() : locomotive);
}

void IgnoreCollisionOnDemand::onTriggerEnter(Collider& other) {
  // The exemption goes to the neighbour's collider, not to this trigger's own.
  if (auto* loco = other.gameObject().get<LocomotiveController>(); loco && neighbour) neighbour->IgnoreCollisionWith(loco);
}

RAILHEAD_COMPONENT(IgnoreCollision) {
  c.field("trainsToIgnore", &IgnoreCollision::trainsToIgnore).field("thisCollider", &IgnoreCollision::thisCollider);
}

RAILHEAD_COMPONENT(IgnoreCollisionOnDemand) { c.field("neighbour", &IgnoreCollisionOnDemand::neighbour); }

}  // namespace railhead
