#pragma once
#include <cstdint>
#include <type_traits>

#include "platform/scene/Routine.h"

namespace railhead {

class GameObject;
class Transform;
class Scene;
class Engine;
class Collider;
struct Collision;

// Which handlers a component class overrides, so the scene calls per-frame work only where a
// component asks for it.
enum Hook : uint32_t {
  HookUpdate = 1u << 0,
  HookLateUpdate = 1u << 1,
  HookFixedUpdate = 1u << 2,
  HookTrigger = 1u << 3,
  HookCollision = 1u << 4,
  HookTap = 1u << 5,
};

// The base of every game and engine component. A component belongs to one object, has an
// enabled flag and overrides only the handlers it needs; the engine calls them in the order
// of the frame (see Engine::frame).
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;
  Scene& scene() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  // Switching a component off calls on disable (and on again, on enable); its routines go on.
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }

  template <class T>
  T* get() const;

  // Starts a timed routine owned by this component; it runs at once up to its first wait.
  // Ignored (and logged) when the component's object is not active in the scene.
  void start(Routine routine);
  void stopAllRoutines();

  // Handlers. on create runs once, the first time the object is active in the scene (when a
  // scene loads, every object of it that starts active already is, so a lookup on create finds
  // objects further down the file); on enable and on disable each time the component becomes
  // live or stops being live; on start once before its first frame.
  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onStart() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void fixedUpdate() {}
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerStay(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onCollisionEnter(const Collision& /*collision*/) {}
  virtual void onTap() {}

  uint32_t hooks() const { return hooks_; }

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* object_ = nullptr;
  uint32_t hooks_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;  // on enable ran and on disable has not followed yet
  bool started_ = false;
  bool startQueued_ = false;
};

template <class T>
constexpr uint32_t hookMaskOf() {
  static_assert(std::is_base_of_v<Component, T>);
  uint32_t m = 0;
  if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) m |= HookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>) m |= HookLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>) m |= HookFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::onTriggerEnter), void (Component::*)(Collider&)> ||
                !std::is_same_v<decltype(&T::onTriggerStay), void (Component::*)(Collider&)> ||
                !std::is_same_v<decltype(&T::onTriggerExit), void (Component::*)(Collider&)>)
    m |= HookTrigger;
  if constexpr (!std::is_same_v<decltype(&T::onCollisionEnter), void (Component::*)(const Collision&)>)
    m |= HookCollision;
  if constexpr (!std::is_same_v<decltype(&T::onTap), void (Component::*)()>) m |= HookTap;
  return m;
}

}  // namespace railhead

#include "platform/scene/GameObject.h"

template <class T>
T* railhead::Component::get() const {
  return object_->get<T>();
}
