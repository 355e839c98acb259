#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BroadPhase.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RayBoxes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeContact.h"
#include "platform/physics/ShapeRaycast.h"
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

uint64_t pairKey(uint32_t x, uint32_t y) {
  if (x > y) std::swap(x, y);
  return (static_cast<uint64_t>(x) << 32) | y;
}

enum class EventKind : uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };

}  // namespace

struct PhysicsWorld::State {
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
  // Casts are const for their callers; these are only their scratch space.
  mutable RayBoxes rayBoxes;
  mutable std::vector<std::pair<float, int32_t>> rayCandidates;
  uint32_t nextId = 1;
  uint32_t nextRegistration = 1;
  bool attachmentsChanged = false;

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

  // One side of an event: the receiving collider's object, then its body's object when that is
  // another (an ancestor), each to every live component that handles such events.
  void deliver(const Event& ev, bool sideA) {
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

  void notify(GameObject& object, EventKind kind, Collider& other) {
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
};

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<State>()) {}

PhysicsWorld::~PhysicsWorld() {
  for (auto& e : state_->entries) {
    e.collider->world_ = nullptr;
    e.collider->slot_ = -1;
  }
  for (auto* b : state_->bodies) b->world_ = nullptr;
}

void PhysicsWorld::sceneEnding(Scene&) {
  State& s = *state_;
  for (auto& e : s.entries) {
    e.collider->world_ = nullptr;
    e.collider->slot_ = -1;
  }
  for (auto* b : s.bodies) b->world_ = nullptr;
  s.entries.clear();
  s.bounds.clear();
  s.rayBoxes.markStale();
  s.moving.clear();
  s.bodies.clear();
  s.active.clear();
  s.ignored.clear();
  s.events.clear();
  s.broadPhase.invalidate();
}

void PhysicsWorld::add(Collider& collider) {
  State& s = *state_;
  if (collider.world_ == this) return;
  if (collider.physicsId_ == 0) collider.physicsId_ = s.nextId++;
  State::Entry e{&collider, collider.attachedRigidbody(), collider.physicsId_, s.nextRegistration++,
                 collider.isTrigger, collider.worldShape()};
  collider.world_ = this;
  collider.slot_ = static_cast<int32_t>(s.entries.size());
  s.bounds.push_back(e.shape.bounds());
  s.rayBoxes.markStale();
  s.moving.push_back(e.body != nullptr);
  s.entries.push_back(e);
  s.broadPhase.invalidate();
}

void PhysicsWorld::remove(Collider& collider) {
  State& s = *state_;
  if (collider.world_ != this) return;
  size_t slot = static_cast<size_t>(collider.slot_), last = s.entries.size() - 1;
  if (slot != last) {
    s.entries[slot] = s.entries[last];
    s.bounds[slot] = s.bounds[last];
    s.moving[slot] = s.moving[last];
    s.entries[slot].collider->slot_ = static_cast<int32_t>(slot);
  }
  s.entries.pop_back();
  s.bounds.pop_back();
  s.rayBoxes.markStale();
  s.moving.pop_back();
  collider.world_ = nullptr;
  collider.slot_ = -1;
  // Leaving is silent: its pairs are forgotten, and events already found for it this step are
  // dropped when their turn comes (its registration no longer matches).
  s.forgetPairsOf(&collider);
  s.broadPhase.invalidate();
}

void PhysicsWorld::add(Rigidbody& body) {
  if (body.world_ == this) return;
  body.world_ = this;
  state_->bodies.push_back(&body);
  state_->attachmentsChanged = true;
}

void PhysicsWorld::remove(Rigidbody& body) {
  if (body.world_ != this) return;
  body.world_ = nullptr;
  auto& bodies = state_->bodies;
  bodies.erase(std::remove(bodies.begin(), bodies.end(), &body), bodies.end());
  state_->attachmentsChanged = true;
}

void PhysicsWorld::ignoreCollision(Collider& a, Collider& b, bool ignore) {
  State& s = *state_;
  if (&a == &b) return;
  if (a.physicsId_ == 0) a.physicsId_ = s.nextId++;
  if (b.physicsId_ == 0) b.physicsId_ = s.nextId++;
  uint64_t key = pairKey(a.physicsId_, b.physicsId_);
  auto at = std::lower_bound(s.ignored.begin(), s.ignored.end(), key);
  bool present = at != s.ignored.end() && *at == key;
  if (ignore && !present) s.ignored.insert(at, key);
  if (!ignore && present) s.ignored.erase(at);
  if (ignore) {
    auto pair = std::lower_bound(s.active.begin(), s.active.end(), key,
                                 [](const State::ActivePair& p, uint64_t k) { return p.key < k; });
    if (pair != s.active.end() && pair->key == key) s.active.erase(pair);
  }
}

bool PhysicsWorld::isIgnoringCollision(const Collider& a, const Collider& b) const {
  if (a.physicsId_ == 0 || b.physicsId_ == 0) return false;
  return state_->isIgnored(pairKey(a.physicsId_, b.physicsId_));
}

void PhysicsWorld::physicsStep(Scene&, float dt) {
  State& s = *state_;
  if (s.attachmentsChanged) {
    s.attachmentsChanged = false;
    for (size_t i = 0; i < s.entries.size(); ++i) {
      s.entries[i].body = s.entries[i].collider->attachedRigidbody();
      s.moving[i] = s.entries[i].body != nullptr;
    }
    s.broadPhase.invalidate();
  }

  // 1. Dynamic bodies fall and move.
  for (Rigidbody* body : s.bodies) {
    if (body->isKinematic) continue;
    if (body->useGravity) body->velocity.y += kGravity * dt;
    if (body->velocity != Vec3(0.0f)) {
      Transform& t = body->transform();
      t.setPosition(t.position() + body->velocity * dt);
    }
  }

  // 2. Every collider where its object now stands.
  for (size_t i = 0; i < s.entries.size(); ++i) {
    auto& e = s.entries[i];
    e.trigger = e.collider->isTrigger;
    e.shape = e.collider->worldShape();
    s.bounds[i] = e.shape.bounds();
  }
  s.rayBoxes.markStale();

  // 3. Pairs whose boxes overlap, in key order so everything after is reproducible.
  s.broadPhase.findPairs(s.bounds, s.moving, s.slotPairs);
  s.candidates.clear();
  for (const SlotPair& p : s.slotPairs) {
    const auto& ea = s.entries[static_cast<size_t>(p.a)];
    const auto& eb = s.entries[static_cast<size_t>(p.b)];
    if (ea.body && ea.body == eb.body) continue;
    uint64_t key = pairKey(ea.id, eb.id);
    if (s.isIgnored(key)) continue;
    if (ea.id < eb.id)
      s.candidates.push_back({key, p.a, p.b});
    else
      s.candidates.push_back({key, p.b, p.a});
  }
  std::sort(s.candidates.begin(), s.candidates.end(),
            [](const State::Candidate& x, const State::Candidate& y) { return x.key < y.key; });

  // 4. Dynamic bodies are pushed out of the solids they ran into.
  auto moveBody = [&s](Rigidbody* body, Vec3 delta) {
    Transform& t = body->transform();
    t.setPosition(t.position() + delta);
    for (size_t i = 0; i < s.entries.size(); ++i) {
      if (s.entries[i].body != body) continue;
      s.entries[i].shape.center += delta;
      s.bounds[i].min += delta;
      s.bounds[i].max += delta;
    }
  };
  for (const auto& c : s.candidates) {
    auto& ea = s.entries[static_cast<size_t>(c.a)];
    auto& eb = s.entries[static_cast<size_t>(c.b)];
    if (ea.trigger || eb.trigger) continue;
    bool dynamicA = s.isDynamic(ea.body), dynamicB = s.isDynamic(eb.body);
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

  // 5. Contacts now against contacts before: what entered, stayed and left.
  s.current.clear();
  s.events.clear();
  s.contacts.clear();
  auto addEvent = [&s](EventKind kind, const State::Entry& a, const State::Entry& b) {
    s.events.push_back({kind, a.collider, b.collider, a.registration, b.registration, a.body, b.body,
                        static_cast<uint32_t>(s.contacts.size()), 0});
  };
  auto ended = [&s, &addEvent](const State::ActivePair& p) {
    if (!p.trigger) return;
    addEvent(EventKind::TriggerExit, s.entries[static_cast<size_t>(p.a->slot_)],
             s.entries[static_cast<size_t>(p.b->slot_)]);
  };
  size_t before = 0;
  for (const auto& c : s.candidates) {
    while (before < s.active.size() && s.active[before].key < c.key) ended(s.active[before++]);
    const State::ActivePair* was = nullptr;
    if (before < s.active.size() && s.active[before].key == c.key) was = &s.active[before++];
    const auto& ea = s.entries[static_cast<size_t>(c.a)];
    const auto& eb = s.entries[static_cast<size_t>(c.b)];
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
    s.current.push_back({c.key, ea.collider, eb.collider, trigger});
    if (trigger) {
      // Stay means "inside during this step", so the step that enters stays too.
      if (!continuing) addEvent(EventKind::TriggerEnter, ea, eb);
      addEvent(EventKind::TriggerStay, ea, eb);
    } else if (newTouch) {
      addEvent(EventKind::CollisionEnter, ea, eb);
      for (int k = 0; k < contact.pointCount; ++k) s.contacts.push_back({contact.points[k], contact.normal});
      s.events.back().contactCount = static_cast<uint32_t>(contact.pointCount);
    }
  }
  while (before < s.active.size()) ended(s.active[before++]);
  std::swap(s.active, s.current);

  // 6. Tell both sides. Handlers may switch colliders off or on as they go: an event whose
  // collider has left since is dropped, which is what makes leaving silent.
  for (size_t i = 0; i < s.events.size(); ++i) {
    const State::Event ev = s.events[i];
    if (!s.isCurrent(ev.a, ev.registrationA) || !s.isCurrent(ev.b, ev.registrationB)) continue;
    s.deliver(ev, true);
    s.deliver(ev, false);
  }
}

bool PhysicsWorld::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, QueryTriggers triggers) const {
  const State& s = *state_;
  float length = glm::length(ray.direction);
  if (!(length > 0.0f) || !(maxDistance >= 0.0f)) return false;
  Vec3 dir = ray.direction / length;
  Vec3 o = ray.origin;

  // Every box the ray passes through, nearest entry first; then the volumes in that order
  // until the next box starts beyond the best hit.
  auto& candidates = s.rayCandidates;
  s.rayBoxes.boxesOnRay(s.bounds, o, dir, maxDistance, candidates);
  bool found = false;
  float best = maxDistance;
  uint32_t bestId = 0;
  for (const auto& [enter, slot] : candidates) {
    if (enter > best) break;
    const auto& e = s.entries[static_cast<size_t>(slot)];
    if (triggers == QueryTriggers::Ignore && e.trigger) continue;
    float distance;
    Vec3 normal;
    if (!raycastShape(e.shape, o, dir, best, distance, normal)) continue;
    // Equal distances go to the collider that came first, whatever the slots.
    if (found && (distance > best || (distance == best && e.id > bestId))) continue;
    found = true;
    best = distance;
    bestId = e.id;
    hit.collider = e.collider;
    hit.distance = distance;
    hit.normal = normal;
    hit.point = o + dir * distance;
  }
  return found;
}

bool PhysicsWorld::linecast(Vec3 from, Vec3 to, RaycastHit& hit, QueryTriggers triggers) const {
  return raycast({from, to - from}, hit, glm::length(to - from), triggers);
}

}  // namespace railhead
