/*
 * Keeps the registered colliders and bodies, runs the physics step over them and answers ray
 * casts. The entries, bounds and moving flags are parallel tables indexed by a collider's slot_,
 * so whatever changes one must change all three, mark the ray tree stale and invalidate the broad
 * phase. Pairs are keyed by physicsId_ instead, because a slot can pass to another collider.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/detail/ShapeRaycast.h"
#include "platform/physics/detail/WorldState.h"

namespace railhead {

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<State>()) {}

PhysicsWorld::~PhysicsWorld() {
  // Colliders may outlive the world; with world_ cleared, a later onDisable does nothing instead
  // of calling into a destroyed object.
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
  // The id counter is not reset, so a collider that keeps its physicsId_ can't clash with one
  // numbered later.
  s.entries.clear();
  s.bounds.clear();
  s.rayTree.markStale();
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
  // The id is given once and kept through removal, while the registration number is new at every
  // entry and so tells one stay from the next.
  if (collider.physicsId_ == 0) collider.physicsId_ = s.nextId++;
  State::Entry e{&collider, collider.attachedRigidbody(), collider.physicsId_, s.nextRegistration++,
                 collider.isTrigger, collider.worldShape()};
  collider.world_ = this;
  collider.slot_ = static_cast<int32_t>(s.entries.size());
  s.bounds.push_back(e.shape.bounds());
  s.rayTree.markStale();
  s.moving.push_back(e.body != nullptr);
  s.entries.push_back(e);
  s.broadPhase.invalidate();
}

void PhysicsWorld::remove(Collider& collider) {
  State& s = *state_;
  if (collider.world_ != this) return;
  size_t slot = static_cast<size_t>(collider.slot_), last = s.entries.size() - 1;
  // The last entry fills the gap, keeping the tables dense: removing slot 2 of 5 moves slot 4 into
  // 2 and corrects that collider's slot_. This makes slots unstable across removals.
  if (slot != last) {
    s.entries[slot] = s.entries[last];
    s.bounds[slot] = s.bounds[last];
    s.moving[slot] = s.moving[last];
    s.entries[slot].collider->slot_ = static_cast<int32_t>(slot);
  }
  s.entries.pop_back();
  s.bounds.pop_back();
  s.rayTree.markStale();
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
  // Entries store the body found when their collider was added, so a body that comes or goes later
  // can leave them out of date.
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
  // Ids are handed out here too, so a pair can be set to ignore each other before either collider
  // is registered.
  if (a.physicsId_ == 0) a.physicsId_ = s.nextId++;
  if (b.physicsId_ == 0) b.physicsId_ = s.nextId++;
  uint64_t key = pairKey(a.physicsId_, b.physicsId_);
  // The list stays sorted, so the search also yields the place to insert, and repeating a request
  // changes nothing.
  auto at = std::lower_bound(s.ignored.begin(), s.ignored.end(), key);
  bool present = at != s.ignored.end() && *at == key;
  if (ignore && !present) s.ignored.insert(at, key);
  if (!ignore && present) s.ignored.erase(at);
  if (ignore) {
    // A pair already touching is dropped from the active list, itself sorted by key, so that it
    // ends without an exit event.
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
  // The order matters: bodies move before the colliders are placed, pairs are sought among the
  // placed colliders, and events go out last, once contacts have been compared.
  s.refreshAttachments();
  s.moveDynamicBodies(dt);
  s.placeColliders();
  s.findCandidates();
  s.separateSolids(dt);
  s.compareContacts();
  s.deliverEvents();
}

bool PhysicsWorld::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, QueryTriggers triggers) const {
  const State& s = *state_;
  float length = glm::length(ray.direction);
  // Written as negations so that NaN is refused along with a zero direction and a negative
  // distance.
  if (!(length > 0.0f) || !(maxDistance >= 0.0f)) return false;
  Vec3 dir = ray.direction / length;
  Vec3 o = ray.origin;

  // The volumes of the boxes the ray enters no farther than the best hit so far. The nearest
  // hit wins, and equal distances go to the collider that came first, whatever the order the
  // boxes come in.
  bool found = false;
  float best = maxDistance;
  uint32_t bestId = 0;
  s.rayTree.cast(s.bounds, s.moving, o, RayTree::inverseDirection(dir), maxDistance, best, [&](int32_t slot, float) {
    const auto& e = s.entries[static_cast<size_t>(slot)];
    if (triggers == QueryTriggers::Ignore && e.trigger) return;
    float distance;
    Vec3 normal;
    if (!raycastShape(e.shape, o, dir, best, distance, normal)) return;
    // Two hits at distance 5 with ids 7 and 3 end with 3, whichever is visited first.
    if (found && (distance > best || (distance == best && e.id > bestId))) return;
    found = true;
    best = distance;
    bestId = e.id;
    // `hit` is written only here, so a cast that finds nothing leaves the caller's value as it
    // was.
    hit.collider = e.collider;
    hit.distance = distance;
    hit.normal = normal;
    hit.point = o + dir * distance;
  });
  return found;
}

bool PhysicsWorld::linecast(Vec3 from, Vec3 to, RaycastHit& hit, QueryTriggers triggers) const {
  // raycast normalises the direction, so the length is passed separately as the limit. Equal end
  // points give a zero direction and return false.
  return raycast({from, to - from}, hit, glm::length(to - from), triggers);
}

}  // namespace railhead
