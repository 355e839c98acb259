#pragma once
#include <memory>

#include "platform/physics/Ray.h"
#include "platform/scene/EngineSystem.h"
#include "platform/base/Math.h"

namespace railhead {

class Collider;
class Rigidbody;

// The physics of one engine: moves the bodies at every physics step, then tells components
// what touches what. Contacts exist only where at least one collider belongs to a Rigidbody
// (kinematic or not); static volumes never meet each other. Every event goes to the components
// of both sides (the collider's object, and its body's object when that is an ancestor), in an
// order fixed by the order colliders first came into the world:
//  - trigger enter in the step a pair starts to overlap, stay in every step it overlaps (the
//    first one included, after the enter), exit in the step it stops (a pair in which either
//    collider is a trigger);
//  - collision enter once, when two solids start to touch.
// Casts see the colliders as they stood at the last physics step, or when they came in.
class PhysicsWorld final : public EngineSystem {
 public:
  static constexpr float kGravity = -9.81f;

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void sceneEnding(Scene& scene) override;
  void physicsStep(Scene& scene, float dt) override;

  // Two colliders that ignore each other produce no trigger or collision events and do not
  // push each other; a pair that is touching when told to ignore falls apart silently.
  void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
  bool isIgnoringCollision(const Collider& a, const Collider& b) const;

  // The nearest collider the ray enters within maxDistance. A collider the ray starts inside is
  // not hit (so a cast from a body outward never hits that body).
  bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
               QueryTriggers triggers = QueryTriggers::Collide) const;
  // The nearest collider on the segment from `from` to `to`.
  bool linecast(Vec3 from, Vec3 to, RaycastHit& hit, QueryTriggers triggers = QueryTriggers::Collide) const;

 private:
  friend class Collider;
  friend class Rigidbody;
  void add(Collider& collider);
  void remove(Collider& collider);
  void add(Rigidbody& body);
  void remove(Rigidbody& body);

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace railhead
