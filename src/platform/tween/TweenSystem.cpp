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
    if (drop(records[i])) continue;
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
  record.scene = &scene;
  record.start = inCallback_ ? chainStart_ : scene.engine().time().unscaledTime;
  (advancing_ ? incoming_ : running_).push(record, id);
  return Tween(this, id);
}

TweenSystem::Found TweenSystem::find(uint64_t id) {
  for (List* list : {&incoming_, &running_}) {
    auto it = std::lower_bound(list->extras.begin(), list->extras.end(), id,
                               [](const Extra& e, uint64_t v) { return e.id < v; });
    if (it == list->extras.end() || it->id != id) continue;
    size_t i = static_cast<size_t>(it - list->extras.begin());
    if (list->records[i].done) return {nullptr, nullptr};
    return {&list->records[i], &*it};
  }
  return {nullptr, nullptr};
}

void TweenSystem::sceneStarting(Scene&) { endedScene_ = nullptr; }

void TweenSystem::sceneEnding(Scene& scene) {
  auto ofScene = [&scene](const Record& r) { return r.scene == &scene; };
  running_.eraseIf(ofScene);
  incoming_.eraseIf(ofScene);
  endedScene_ = &scene;
}

void TweenSystem::afterUpdate(Scene& scene) {
  double now = scene.engine().time().unscaledTime;
  advancing_ = true;
  // running_ does not grow during the pass (new tweens wait in incoming_), so indices stay
  // valid while completion callbacks run.
  bool anyDone = false;
  for (size_t i = 0; i < running_.records.size(); ++i) {
    Record& r = running_.records[i];
    if (r.done) {
      anyDone = true;
      continue;
    }
    // A tween whose target belongs to another scene has lost its target.
    if (r.scene != &scene) {
      r.done = anyDone = true;
      continue;
    }
    step(i, now);
    anyDone |= running_.records[i].done;
  }
  advancing_ = false;
  if (anyDone) running_.eraseIf([](const Record& r) { return r.done; });
  for (size_t i = 0; i < incoming_.records.size(); ++i) {
    running_.records.push_back(incoming_.records[i]);
    running_.extras.push_back(std::move(incoming_.extras[i]));
  }
  incoming_.records.clear();
  incoming_.extras.clear();
}

RAILHEAD_PASS_INLINE void TweenSystem::step(size_t index, double now) {
  Record& r = running_.records[index];
  double elapsed = now - r.start - r.delay;
  if (elapsed < -kTimeSlack) return;
  if (!r.begun) {
    captureStart(r);
    r.begun = true;
  }
  if (r.duration > 0.0f && elapsed + kTimeSlack < r.duration) {
    apply(r, applyEase(r.ease, static_cast<float>(elapsed / r.duration)));
    return;
  }
  apply(r, 1.0f);
  r.done = true;
  Extra& extra = running_.extras[index];
  if (!extra.onComplete) return;
  auto callback = std::move(extra.onComplete);
  inCallback_ = true;
  chainStart_ = r.start + r.delay + std::max(r.duration, 0.0f);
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
  bool end = progress == 1.0f;
  if (r.property == Property::Rotation) {
    Quat q = end ? unpacked(r.to) : slerp(r, progress);
    Transform& t = *r.transform;
    // A root's world rotation is its own: written straight, as setRotation would.
    if (t.gameObject().parent())
      t.setRotation(q);
    else
      t.localRotation = glm::normalize(q);
    return;
  }
  Vec3 from(r.from), to(r.to);
  Vec3 blended = end ? to : from + (to - from) * progress;
  switch (r.property) {
    case Property::AnchoredPosition: r.rect->anchoredPosition = Vec2(blended); break;
    case Property::LocalX: r.transform->localPosition.x = blended.x; break;
    case Property::LocalScale: r.transform->localScale = blended; break;
    case Property::Rotation: break;
  }
}

RAILHEAD_PASS_INLINE Quat TweenSystem::slerp(const Record& r, float progress) {
  Quat from = unpacked(r.from), to = unpacked(r.to);
  // Nearly equal rotations: the straight blend is as good and avoids dividing by sin(0).
  if (r.angle < kTinyAngle) return glm::normalize(from * (1.0f - progress) + to * progress);
  return from * (std::sin((1.0f - progress) * r.angle) * r.inverseSinAngle) +
         to * (std::sin(progress * r.angle) * r.inverseSinAngle);
}

}  // namespace railhead
