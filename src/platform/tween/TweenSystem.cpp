#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Engine.h"
#include "platform/base/Log.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace railhead {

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

Tween TweenSystem::tweenAnchoredPosition(RectTransform* target, Vec2 position, float duration) {
  if (!target) return {};
  Record r;
  r.property = Property::AnchoredPosition;
  r.rect = target;
  r.to = Vec3(position, 0.0f);
  r.duration = duration;
  return add(target->gameObject().scene(), std::move(r));
}

Tween TweenSystem::tweenLocalX(Transform* target, float x, float duration) {
  if (!target) return {};
  Record r;
  r.property = Property::LocalX;
  r.transform = target;
  r.to = Vec3(x, 0.0f, 0.0f);
  r.duration = duration;
  return add(target->gameObject().scene(), std::move(r));
}

Tween TweenSystem::tweenRotation(Transform* target, Vec3 eulerDegrees, float duration) {
  if (!target) return {};
  Record r;
  r.property = Property::Rotation;
  r.transform = target;
  r.toRotation = quatFromEuler(eulerDegrees);
  r.duration = duration;
  return add(target->gameObject().scene(), std::move(r));
}

Tween TweenSystem::tweenLocalScale(Transform* target, Vec3 scale, float duration) {
  if (!target) return {};
  Record r;
  r.property = Property::LocalScale;
  r.transform = target;
  r.to = scale;
  r.duration = duration;
  return add(target->gameObject().scene(), std::move(r));
}

Tween TweenSystem::add(Scene& scene, Record record) {
  if (inert_ || &scene == endedScene_) return {};
  uint64_t id = nextId_++;
  record.id = id;
  record.scene = &scene;
  record.start = inCallback_ ? chainStart_ : scene.engine().time().unscaledTime;
  (advancing_ ? incoming_ : records_).push_back(std::move(record));
  return Tween(this, id);
}

TweenSystem::Record* TweenSystem::find(uint64_t id) {
  for (auto* list : {&incoming_, &records_}) {
    auto it = std::lower_bound(list->begin(), list->end(), id, [](const Record& r, uint64_t v) { return r.id < v; });
    if (it != list->end() && it->id == id) return it->done ? nullptr : &*it;
  }
  return nullptr;
}

void TweenSystem::sceneStarting(Scene&) { endedScene_ = nullptr; }

void TweenSystem::sceneEnding(Scene& scene) {
  auto ofScene = [&scene](const Record& r) { return r.scene == &scene; };
  std::erase_if(records_, ofScene);
  std::erase_if(incoming_, ofScene);
  endedScene_ = &scene;
}

void TweenSystem::afterUpdate(Scene& scene) {
  double now = scene.engine().time().unscaledTime;
  advancing_ = true;
  // records_ does not grow during the pass (new tweens wait in incoming_), so indices stay valid
  // while completion callbacks run.
  for (size_t i = 0; i < records_.size(); ++i) {
    Record& r = records_[i];
    if (r.done) continue;
    // A tween whose target belongs to another scene has lost its target.
    if (r.scene != &scene) {
      r.done = true;
      continue;
    }
    step(r, now);
  }
  advancing_ = false;
  std::erase_if(records_, [](const Record& r) { return r.done; });
  for (auto& r : incoming_) records_.push_back(std::move(r));
  incoming_.clear();
}

void TweenSystem::step(Record& r, double now) {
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
  if (!r.onComplete) return;
  auto callback = std::move(r.onComplete);
  inCallback_ = true;
  chainStart_ = r.start + r.delay + std::max(r.duration, 0.0f);
  callback();
  inCallback_ = false;
}

void TweenSystem::captureStart(Record& r) {
  switch (r.property) {
    case Property::AnchoredPosition: r.from = Vec3(r.rect->anchoredPosition, 0.0f); break;
    case Property::LocalX: r.from = Vec3(r.transform->localPosition.x, 0.0f, 0.0f); break;
    case Property::LocalScale: r.from = r.transform->localScale; break;
    case Property::Rotation: {
      r.fromRotation = r.transform->rotation();
      // Of q and -q (the same orientation) head for the nearer one: the short way round.
      float cosAngle = glm::dot(r.fromRotation, r.toRotation);
      if (cosAngle < 0.0f) {
        r.toRotation = -r.toRotation;
        cosAngle = -cosAngle;
      }
      r.angle = std::acos(std::min(cosAngle, 1.0f));
      r.inverseSinAngle = r.angle < kTinyAngle ? 0.0f : 1.0f / std::sin(r.angle);
      break;
    }
  }
}

void TweenSystem::apply(Record& r, float progress) {
  bool end = progress == 1.0f;
  Vec3 blended = end ? r.to : r.from + (r.to - r.from) * progress;
  switch (r.property) {
    case Property::AnchoredPosition: r.rect->anchoredPosition = Vec2(blended); break;
    case Property::LocalX: r.transform->localPosition.x = blended.x; break;
    case Property::LocalScale: r.transform->localScale = blended; break;
    case Property::Rotation: r.transform->setRotation(end ? r.toRotation : slerp(r, progress)); break;
  }
}

Quat TweenSystem::slerp(const Record& r, float progress) {
  // Nearly equal rotations: the straight blend is as good and avoids dividing by sin(0).
  if (r.angle < kTinyAngle) return glm::normalize(r.fromRotation * (1.0f - progress) + r.toRotation * progress);
  return r.fromRotation * (std::sin((1.0f - progress) * r.angle) * r.inverseSinAngle) +
         r.toRotation * (std::sin(progress * r.angle) * r.inverseSinAngle);
}

}  // namespace railhead
