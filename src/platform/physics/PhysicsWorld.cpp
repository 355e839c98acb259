#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace railhead {

struct PhysicsWorld::State {};

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<State>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::sceneEnding(Scene&) {}
void PhysicsWorld::physicsStep(Scene&, float) {}
void PhysicsWorld::ignoreCollision(Collider&, Collider&, bool) {}
bool PhysicsWorld::isIgnoringCollision(const Collider&, const Collider&) const { return false; }
bool PhysicsWorld::raycast(const Ray&, RaycastHit&, float, QueryTriggers) const { return false; }
bool PhysicsWorld::linecast(Vec3, Vec3, RaycastHit&, QueryTriggers) const { return false; }
void PhysicsWorld::add(Collider& c) { c.world_ = this; }
void PhysicsWorld::remove(Collider& c) { c.world_ = nullptr; }
void PhysicsWorld::add(Rigidbody& b) { b.world_ = this; }
void PhysicsWorld::remove(Rigidbody& b) { b.world_ = nullptr; }

}  // namespace railhead
