#pragma once
#include <vector>

#include "platform/base/Math.h"

namespace railhead {

class Collider;
class GameObject;
class Rigidbody;

// Where two solids touch: a point on the contact surface, and the unit normal pointing from
// the other collider towards the one that receives the collision.
struct ContactPoint {
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
};

// What a component is told when its object starts touching another solid. All fields describe
// the other side.
struct Collision {
  Collider* collider = nullptr;
  // The other body's object: its Rigidbody's object, or the collider's own object when it has
  // no body.
  GameObject* gameObject = nullptr;
  Rigidbody* rigidbody = nullptr;
  // Never empty.
  std::vector<ContactPoint> contacts;
};

}  // namespace railhead
