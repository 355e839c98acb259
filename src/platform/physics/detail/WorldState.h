#pragma once
// What a PhysicsWorld keeps between steps, and the stages of one step in their order.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Shape.h"
#include "platform/physics/detail/BroadPhase.h"
#include "platform/physics/detail/RayTree.h"

namespace railhead {

// Two collider ids as one key, the smaller first, so a pair has one key whichever side asks.
inline uint64_t pairKey(uint32_t x, uint32_t y) {
  if (x > y) std::swap(x, y);
  return (static_cast<uint64_t>(x) << 32) | y;
}

struct PhysicsWorld::State {
  enum class EventKind : uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
  // One per registered collider, at its slot.
  struct Entry {
    Collider* collider;
    Rigidbody* body;
    uint32_t id;
    uint32_t registration;  // tells a collider that left and came back from its earlier self
    bool trigger;
    Shape shape;
  };
  // Two colliders in contact; `a` has the smaller id.
  struct ActivePair {
    uint64_t key;
    Collider* a;
    Collider* b;
    bool trigger;
  };
  struct Candidate {
    uint64_t key;
    int32_t a, b;  // slots; a holds the smaller id
  };
  struct Event {
    EventKind kind;
    Collider* a;
    Collider* b;
    uint32_t registrationA, registrationB;
    Rigidbody* bodyA;
    Rigidbody* bodyB;
    uint32_t firstContact, contactCount;  // in `contacts`, normals pointing from b towards a
  };

  std::vector<Entry> entries;
  std::vector<Bounds> bounds;    // per slot, kept apart so the sweeps and casts stay compact
  std::vector<uint8_t> moving;   // per slot: the collider belongs to a body
  std::vector<Rigidbody*> bodies;
  BroadPhase broadPhase;
  std::vector<SlotPair> slotPairs;
  std::vector<Candidate> candidates;
  std::vector<ActivePair> active, current;  // sorted by key
  std::vector<uint64_t> ignored;            // sorted pair keys
  std::vector<Event> events;
  std::vector<ContactPoint> contacts;
  Collision collision;
  // Casts are const for their callers; the tree is only their index of the boxes.
  mutable RayTree rayTree;
  uint32_t nextId = 1;
  uint32_t nextRegistration = 1;
  bool attachmentsChanged = false;

  // The stages of one physics step, in order.
  void refreshAttachments();            // colliders learn which body they now belong to
  void moveDynamicBodies(float dt);     // dynamic bodies fall and move
  void placeColliders();                // every collider where its object now stands
  void findCandidates();                // pairs whose boxes overlap, in key order
  void separateSolids(float dt);        // dynamic bodies pushed out of the solids they ran into
  void compareContacts();               // contacts now against contacts before: the events
  void deliverEvents();                 // both sides told, in order

  bool isIgnored(uint64_t key) const {
    return !ignored.empty() && std::binary_search(ignored.begin(), ignored.end(), key);
  }
  bool isCurrent(const Collider* c, uint32_t registration) const {
    return c->slot_ >= 0 && entries[static_cast<size_t>(c->slot_)].collider == c &&
           entries[static_cast<size_t>(c->slot_)].registration == registration;
  }
  // Only a registered body moves by physics; a body switched off stays where it is.
  bool isDynamic(const Rigidbody* body) const { return body && !body->isKinematic && body->world_; }
  void forgetPairsOf(const Collider* c) {
    active.erase(std::remove_if(active.begin(), active.end(),
                                [c](const ActivePair& p) { return p.a == c || p.b == c; }),
                 active.end());
  }

 private:
  void moveBody(Rigidbody* body, Vec3 delta);
  void addEvent(EventKind kind, const Entry& a, const Entry& b);
  void ended(const ActivePair& pair);
  void deliver(const Event& ev, bool sideA);
  void notify(GameObject& object, EventKind kind, Collider& other);
};

}  // namespace railhead
