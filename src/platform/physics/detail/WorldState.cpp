#include "platform/physics/detail/WorldState.h"

#include <cmath>

#include "platform/physics/detail/ShapeContact.h"
#include "platform/scene/GameObject.h"

namespace railhead {

namespace {

// A resting body is left this deep in what it rests on, so that the pair keeps touching from
// step to step instead of bouncing in and out of contact (which would repeat collision enter).
constexpr float kRestingDepth = 0.005f;

// Sliding bodies slow down by this much of gravity, so a derailed train comes to rest.
constexpr float kFriction = 0.6f;

// A dynamic body touching a solid whose surface faces along `normal`: it stops moving into
// it, and friction eats into its sliding.
void stopAgainst(Rigidbody& body, Vec3 normal, float dt) {
  float into = glm::dot(body.velocity, normal);
  if (into < 0.0f) body.velocity -= normal * into;
  Vec3 sliding = body.velocity - normal * glm::dot(body.velocity, normal);
  float speed = glm::length(sliding);
  if (speed > 0.0f) body.velocity -= sliding * (std::min(speed, kFriction * -PhysicsWorld::kGravity * dt) / speed);
}

bool sameBox(const Bounds& x, const Bounds& y) { return x.min == y.min && x.max == y.max; }

}  // namespace

void PhysicsWorld::State::refreshAttachments() {
  if (!attachmentsChanged) return;
  attachmentsChanged = false;
  for (size_t i = 0; i < entries.size(); ++i) {
    entries[i].body = entries[i].collider->attachedRigidbody();
    moving[i] = entries[i].body != nullptr;
  }
  broadPhase.invalidate();
  rayTree.markStale();
}

void PhysicsWorld::State::moveDynamicBodies(float dt) {
  for (Rigidbody* body : bodies) {
    if (body->isKinematic) continue;
    if (body->useGravity) body->velocity.y += kGravity * dt;
    if (body->velocity != Vec3(0.0f)) {
      Transform& t = body->transform();
      t.setPosition(t.position() + body->velocity * dt);
    }
  }
}

void PhysicsWorld::State::placeColliders() {
  for (size_t i = 0; i < entries.size(); ++i) {
    auto& e = entries[i];
    e.trigger = e.collider->isTrigger;
    e.shape = e.collider->worldShape();
    Bounds now = e.shape.bounds();
    // Moving colliders are cast against directly; a still one that game code moved must be
    // found where it is now.
    if (!moving[i] && !sameBox(now, bounds[i])) rayTree.moved(static_cast<int32_t>(i), now);
    bounds[i] = now;
  }
}

void PhysicsWorld::State::findCandidates() {
  broadPhase.findPairs(bounds, moving, slotPairs);
  candidates.clear();
  for (const SlotPair& p : slotPairs) {
    const auto& ea = entries[static_cast<size_t>(p.a)];
    const auto& eb = entries[static_cast<size_t>(p.b)];
    if (ea.body && ea.body == eb.body) continue;
    uint64_t key = pairKey(ea.id, eb.id);
    if (isIgnored(key)) continue;
    if (ea.id < eb.id)
      candidates.push_back({key, p.a, p.b});
    else
      candidates.push_back({key, p.b, p.a});
  }
  // In key order, so everything after is reproducible.
  std::sort(candidates.begin(), candidates.end(),
            [](const Candidate& x, const Candidate& y) { return x.key < y.key; });
}

void PhysicsWorld::State::moveBody(Rigidbody* body, Vec3 delta) {
  Transform& t = body->transform();
  t.setPosition(t.position() + delta);
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].body != body) continue;
    entries[i].shape.center += delta;
    bounds[i].min += delta;
    bounds[i].max += delta;
  }
}

void PhysicsWorld::State::separateSolids(float dt) {
  for (const auto& c : candidates) {
    auto& ea = entries[static_cast<size_t>(c.a)];
    auto& eb = entries[static_cast<size_t>(c.b)];
    if (ea.trigger || eb.trigger) continue;
    bool dynamicA = isDynamic(ea.body), dynamicB = isDynamic(eb.body);
    if (!dynamicA && !dynamicB) continue;
    ShapeContact contact;
    if (!findContact(ea.shape, eb.shape, contact, false)) continue;
    Vec3 n = contact.normal;  // from b towards a
    float shareA = 1.0f;
    if (dynamicA && dynamicB) {
      float ma = std::max(ea.body->mass, 1e-6f), mb = std::max(eb.body->mass, 1e-6f);
      shareA = mb / (ma + mb);
    } else if (!dynamicA) {
      shareA = 0.0f;
    }
    float push = contact.depth - kRestingDepth;
    if (push > 0.0f) {
      if (dynamicA) moveBody(ea.body, n * (push * shareA));
      if (dynamicB) moveBody(eb.body, -n * (push * (1.0f - shareA)));
    }
    if (dynamicA) stopAgainst(*ea.body, n, dt);
    if (dynamicB) stopAgainst(*eb.body, -n, dt);
  }
}

void PhysicsWorld::State::addEvent(EventKind kind, const Entry& a, const Entry& b) {
  events.push_back({kind, a.collider, b.collider, a.registration, b.registration, a.body, b.body,
                    static_cast<uint32_t>(contacts.size()), 0});
}

void PhysicsWorld::State::ended(const ActivePair& p) {
  if (!p.trigger) return;
  addEvent(EventKind::TriggerExit, entries[static_cast<size_t>(p.a->slot_)], entries[static_cast<size_t>(p.b->slot_)]);
}

void PhysicsWorld::State::compareContacts() {
  current.clear();
  events.clear();
  contacts.clear();
  size_t before = 0;
  for (const auto& c : candidates) {
    while (before < active.size() && active[before].key < c.key) ended(active[before++]);
    const ActivePair* was = nullptr;
    if (before < active.size() && active[before].key == c.key) was = &active[before++];
    const auto& ea = entries[static_cast<size_t>(c.a)];
    const auto& eb = entries[static_cast<size_t>(c.b)];
    bool trigger = ea.trigger || eb.trigger;
    bool continuing = was && was->trigger == trigger;
    if (was && !continuing) ended(*was);
    // Only a new touch between solids needs to know where; the rest only whether.
    bool newTouch = !trigger && !continuing;
    ShapeContact contact;
    bool touching = newTouch ? findContact(ea.shape, eb.shape, contact, true) : shapesOverlap(ea.shape, eb.shape);
    if (!touching) {
      if (continuing) ended(*was);
      continue;
    }
    current.push_back({c.key, ea.collider, eb.collider, trigger});
    if (trigger) {
      // Stay means "inside during this step", so the step that enters stays too.
      if (!continuing) addEvent(EventKind::TriggerEnter, ea, eb);
      addEvent(EventKind::TriggerStay, ea, eb);
    } else if (newTouch) {
      addEvent(EventKind::CollisionEnter, ea, eb);
      for (int k = 0; k < contact.pointCount; ++k) contacts.push_back({contact.points[k], contact.normal});
      events.back().contactCount = static_cast<uint32_t>(contact.pointCount);
    }
  }
  while (before < active.size()) ended(active[before++]);
  std::swap(active, current);
}

void PhysicsWorld::State::deliverEvents() {
  // Handlers may switch colliders off or on as they go: an event whose collider has left since
  // is dropped, which is what makes leaving silent.
  for (size_t i = 0; i < events.size(); ++i) {
    const Event ev = events[i];
    if (!isCurrent(ev.a, ev.registrationA) || !isCurrent(ev.b, ev.registrationB)) continue;
    deliver(ev, true);
    deliver(ev, false);
  }
}

// One side of an event: the receiving collider's object, then its body's object when that is
// another (an ancestor), each to every live component that handles such events.
void PhysicsWorld::State::deliver(const Event& ev, bool sideA) {
  Collider* self = sideA ? ev.a : ev.b;
  Collider* other = sideA ? ev.b : ev.a;
  Rigidbody* selfBody = sideA ? ev.bodyA : ev.bodyB;
  Rigidbody* otherBody = sideA ? ev.bodyB : ev.bodyA;
  if (ev.kind == EventKind::CollisionEnter) {
    collision.collider = other;
    collision.rigidbody = otherBody;
    collision.gameObject = otherBody ? &otherBody->gameObject() : &other->gameObject();
    collision.contacts.clear();
    float flip = sideA ? 1.0f : -1.0f;
    for (uint32_t k = 0; k < ev.contactCount; ++k) {
      const ContactPoint& p = contacts[ev.firstContact + k];
      collision.contacts.push_back({p.point, p.normal * flip});
    }
  }
  GameObject& own = self->gameObject();
  notify(own, ev.kind, *other);
  if (selfBody && &selfBody->gameObject() != &own) notify(selfBody->gameObject(), ev.kind, *other);
}

void PhysicsWorld::State::notify(GameObject& object, EventKind kind, Collider& other) {
  uint32_t hook = kind == EventKind::CollisionEnter ? HookCollision : HookTrigger;
  // By index: a handler may add components to its own object.
  for (size_t i = 0; i < object.components().size(); ++i) {
    Component& c = *object.components()[i];
    if (!(c.hooks() & hook) || !c.isActiveAndEnabled()) continue;
    switch (kind) {
      case EventKind::TriggerEnter:
        c.onTriggerEnter(other);
        break;
      case EventKind::TriggerStay:
        c.onTriggerStay(other);
        break;
      case EventKind::TriggerExit:
        c.onTriggerExit(other);
        break;
      case EventKind::CollisionEnter:
        c.onCollisionEnter(collision);
        break;
    }
  }
}

}  // namespace railhead
