#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/base/Log.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace railhead {

// The per-tween work of a pass, folded into the pass's loop: five hundred tweens a frame pay
// for every call that stays a call.
#define RAILHEAD_PASS_INLINE [[gnu::always_inline]] inline

namespace {
// Frame times are sums of doubles; a tween due "exactly now" must not wait a frame for rounding.
constexpr double kTimeSlack = 1e-6;
// Rotations closer than this (radians, on the quaternion sphere) are blended straight.
constexpr float kTinyAngle = 1e-3f;
}  // namespace

TweenSystem& TweenSystem::of(const Component& component) {
  if (auto* system = component.engine().system<TweenSystem>()) return *system;
  static TweenSystem inert = [] {
    logWarning("no tween library is running: animations are skipped");
    TweenSystem s;
    s.inert_ = true;
    return s;
  }();
  return inert;
}

namespace {
Vec4 packed(Quat q) { return Vec4(q.x, q.y, q.z, q.w); }
Quat unpacked(Vec4 v) { return Quat(v.w, v.x, v.y, v.z); }
}  // namespace

template <class Drop>
void TweenSystem::List::eraseIf(Drop drop) {
  size_t kept = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    if (drop(records[i], extras[i])) continue;
    if (kept != i) {
      records[kept] = records[i];
      extras[kept] = std::move(extras[i]);
    }
    ++kept;
  }
  records.resize(kept);
  extras.resize(kept);
}

Tween TweenSystem::tweenAnchoredPosition(RectTransform* target, Vec2 position, float duration) {
  if (!target) return {};
  Record r;
  r.property = Property::AnchoredPosition;
  r.rect = target;
  r.to = Vec4(position, 0.0f, 0.0f);
  r.duration = duration;
  return add(target->gameObject().scene(), r);
}

Tween TweenSystem::tweenLocalX(Transform* target, float x, float duration) {
  if (!target) return {};
  Record r;
  r.property = Property::LocalX;
  r.transform = target;
  r.to = Vec4(x, 0.0f, 0.0f, 0.0f);
  r.duration = duration;
  return add(target->gameObject().scene(), r);
}

Tween TweenSystem::tweenRotation(Transform* target, Vec3 eulerDegrees, float duration) {
  if (!target) return {};
  Record r;
  r.property = Property::Rotation;
  r.transform = target;
  r.from = packed(Quat(1, 0, 0, 0));
  r.to = packed(quatFromEuler(eulerDegrees));
  r.duration = duration;
  return add(target->gameObject().scene(), r);
}

Tween TweenSystem::tweenLocalScale(Transform* target, Vec3 scale, float duration) {
  if (!target) return {};
  Record r;
  r.property = Property::LocalScale;
  r.transform = target;
  r.to = Vec4(scale, 0.0f);
  r.duration = duration;
  return add(target->gameObject().scene(), r);
}

Tween TweenSystem::add(Scene& scene, Record record) {
  if (inert_ || &scene == endedScene_) return {};
  uint64_t id = nextId_++;
  record.start = inCallback_ ? chainStart_ : scene.engine().time().unscaledTime;
  (advancing_ ? incoming_ : running_).push(record, id, &scene);
  if (&scene != passScene_) otherScenes_ = true;
  return Tween(this, id);
}

TweenSystem::Found TweenSystem::find(uint64_t id) {
  for (List* list : {&incoming_, &running_}) {
    auto it = std::lower_bound(list->extras.begin(), list->extras.end(), id,
                               [](const Extra& e, uint64_t v) { return e.id < v; });
    if (it == list->extras.end() || it->id != id) continue;
    size_t i = static_cast<size_t>(it - list->extras.begin());
    if (list->records[i].phase == Phase::Done) return {nullptr, nullptr};
    return {&list->records[i], &*it};
  }
  return {nullptr, nullptr};
}

void TweenSystem::sceneStarting(Scene&) { endedScene_ = nullptr; }

void TweenSystem::sceneEnding(Scene& scene) {
  auto ofScene = [&scene](const Record&, const Extra& e) { return e.scene == &scene; };
  running_.eraseIf(ofScene);
  incoming_.eraseIf(ofScene);
  endedScene_ = &scene;
  passScene_ = nullptr;  // the next scene may be built where this one was
}

void TweenSystem::afterUpdate(Scene& scene) {
  const double now = scene.engine().time().unscaledTime;
  advancing_ = true;
  anyDone_ = false;
  if (&scene != passScene_) otherScenes_ = true;
  passScene_ = &scene;
  if (otherScenes_) dropOtherScenes(scene);
  // running_ does not grow during the pass (new tweens wait in incoming_), but completion
  // callbacks run inside it: the list is read afresh after each settle.
  Record* begin = running_.records.data();
  Record* end = begin + running_.records.size();
  for (Record* r = begin; r != end; ++r) {
    // Most tweens, most frames, are on their way: that case alone stays in this loop.
    if (r->phase == Phase::Moving) {
      double elapsed = now - r->start - r->delay;
      if (elapsed + kTimeSlack < r->duration) {
        apply(*r, applyEase(r->ease, static_cast<float>(elapsed / r->duration)));
        continue;
      }
    }
    size_t index = static_cast<size_t>(r - begin);
    settle(index, now);
    begin = running_.records.data();
    end = begin + running_.records.size();
    r = begin + index;
  }
  advancing_ = false;
  if (childTurned_) settleChildTurns();
  if (anyDone_) running_.eraseIf([](const Record& r, const Extra&) { return r.phase == Phase::Done; });
  for (size_t i = 0; i < incoming_.records.size(); ++i) {
    running_.records.push_back(incoming_.records[i]);
    running_.extras.push_back(std::move(incoming_.extras[i]));
  }
  incoming_.records.clear();
  incoming_.extras.clear();
}

// A tween whose target belongs to another scene than the one running has lost its target.
void TweenSystem::dropOtherScenes(const Scene& scene) {
  for (size_t i = 0; i < running_.records.size(); ++i) {
    if (running_.extras[i].scene == &scene || running_.records[i].phase == Phase::Done) continue;
    running_.records[i].phase = Phase::Done;
    anyDone_ = true;
  }
  otherScenes_ = false;
}

// Everything but a step on the way: a tween that starts, lands or is already done.
[[gnu::noinline]] void TweenSystem::settle(size_t index, double now) {
  Record& r = running_.records[index];
  if (r.phase == Phase::Done) {
    anyDone_ = true;
    return;
  }
  double elapsed = now - r.start - r.delay;
  if (elapsed < -kTimeSlack) return;
  if (r.phase == Phase::Waiting) captureStart(r);
  r.phase = Phase::Moving;
  if (r.duration > 0.0 && elapsed + kTimeSlack < r.duration) {
    apply(r, applyEase(r.ease, static_cast<float>(elapsed / r.duration)));
    return;
  }
  apply(r, 1.0f);
  r.phase = Phase::Done;
  anyDone_ = true;
  Extra& extra = running_.extras[index];
  if (!extra.onComplete) return;
  auto callback = std::move(extra.onComplete);
  inCallback_ = true;
  chainStart_ = r.start + r.delay + std::max(r.duration, 0.0);
  callback();
  inCallback_ = false;
}

void TweenSystem::captureStart(Record& r) {
  switch (r.property) {
    case Property::AnchoredPosition: r.from = Vec4(r.rect->anchoredPosition, 0.0f, 0.0f); break;
    case Property::LocalX: r.from = Vec4(r.transform->localPosition.x, 0.0f, 0.0f, 0.0f); break;
    case Property::LocalScale: r.from = Vec4(r.transform->localScale, 0.0f); break;
    case Property::Rotation: {
      Quat from = r.transform->rotation(), to = unpacked(r.to);
      // Of q and -q (the same orientation) head for the nearer one: the short way round.
      float cosAngle = glm::dot(from, to);
      if (cosAngle < 0.0f) {
        to = -to;
        cosAngle = -cosAngle;
      }
      r.from = packed(from);
      r.to = packed(to);
      r.angle = std::acos(std::min(cosAngle, 1.0f));
      r.inverseSinAngle = r.angle < kTinyAngle ? 0.0f : 1.0f / std::sin(r.angle);
      break;
    }
  }
}

RAILHEAD_PASS_INLINE void TweenSystem::apply(Record& r, float progress) {
  // The end value is written as given, not as the blend's rounding of it.
  bool end = progress == 1.0f;
  auto blend = [&](int axis) {
    return end ? r.to[axis] : r.from[axis] + (r.to[axis] - r.from[axis]) * progress;
  };
  switch (r.property) {
    case Property::LocalX: r.transform->localPosition.x = blend(0); break;
    case Property::LocalScale: r.transform->localScale = Vec3(blend(0), blend(1), blend(2)); break;
    case Property::AnchoredPosition: r.rect->anchoredPosition = Vec2(blend(0), blend(1)); break;
    case Property::Rotation: turn(*r.transform, end ? unpacked(r.to) : slerp(r, progress)); break;
  }
}

RAILHEAD_PASS_INLINE Quat TweenSystem::slerp(const Record& r, float progress) {
  Quat from = unpacked(r.from), to = unpacked(r.to);
  // Nearly equal rotations: the straight blend is as good and avoids dividing by sin(0).
  if (r.angle < kTinyAngle) return glm::normalize(from * (1.0f - progress) + to * progress);
  return from * (std::sin((1.0f - progress) * r.angle) * r.inverseSinAngle) +
         to * (std::sin(progress * r.angle) * r.inverseSinAngle);
}

RAILHEAD_PASS_INLINE void TweenSystem::turn(Transform& t, Quat world) {
  const GameObject& object = t.gameObject();
  if (childTurned_ && !object.children().empty()) parentTurnedAfterChild_ = true;
  // A root's world rotation is its own: written straight, as setRotation would.
  if (!object.parent()) {
    t.localRotation = glm::normalize(world);
    return;
  }
  t.setRotation(world);
  childTurns_.push_back({&t, world, t.localRotation, 0});
  childTurned_ = true;
}

// A parent turned later in the pass than its child would carry the child off the rotation
// its tween gave it: the children turned in this pass are written again, from the root down.
void TweenSystem::settleChildTurns() {
  if (parentTurnedAfterChild_) {
    for (ChildTurn& c : childTurns_) {
      c.depth = 0;
      for (const GameObject* o = c.transform->gameObject().parent(); o; o = o->parent()) ++c.depth;
    }
    auto shallower = [](const ChildTurn& a, const ChildTurn& b) { return a.depth < b.depth; };
    if (!std::is_sorted(childTurns_.begin(), childTurns_.end(), shallower))
      std::stable_sort(childTurns_.begin(), childTurns_.end(), shallower);
    for (const ChildTurn& c : childTurns_)
      if (c.transform->localRotation == c.local) c.transform->setRotation(c.world);
  }
  childTurns_.clear();
  childTurned_ = parentTurnedAfterChild_ = false;
}

}  // namespace railhead
