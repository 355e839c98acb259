#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Arena.h"
#include "platform/scene/Transform.h"

namespace railhead {

class Component;
class Scene;

// One node of the scene tree: a name, a tag, an active flag, a transform and components.
// "Active in the scene" means the object and all its ancestors are active.
class GameObject {
 public:
  GameObject(Scene& scene, std::string_view name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Scene& scene() const { return scene_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  // The id a scene file gave the object ("" when none); references may name it.
  const std::string& id() const { return id_; }
  // The first object to take an id is the one "#id" finds.
  void setId(std::string id);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activating runs on create (the first time) and on enable of the subtree at once;
  // deactivating runs on disable and ends the subtree's routines at once.
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  GameObject* parent() const { return parent_; }
  using ChildList = std::vector<GameObject*, ArenaAllocator<GameObject*>>;
  const ChildList& children() const { return children_; }
  // Room for this many more children, for a loader that knows how many are coming.
  void reserveChildren(size_t count) { children_.reserve(children_.size() + count); }
  // "Canvas/Pause": names from the root, joined by '/'.
  std::string path() const;
  // A descendant by a relative path of child names ("Panel/Button").
  GameObject* findChild(std::string_view relativePath) const;

  // A component placed with the scene's objects, in the scene's memory.
  template <class T, class... Args>
  T& add(Args&&... args);
  using ComponentList = std::vector<ArenaPtr<Component>, ArenaAllocator<ArenaPtr<Component>>>;
  const ComponentList& components() const { return components_; }
  // Room for this many more components, for a loader that knows how many are coming.
  void reserveComponents(size_t count) { components_.reserve(components_.size() + count); }

  template <class T>
  T* get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getAll() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // This object first, then its descendants depth first; inactive ones only when asked.
  template <class T>
  T* getInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = get<T>()) return t;
    for (auto* child : children_)
      if (auto* t = child->getInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getAllInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren<T>(out, includeInactive);
    return out;
  }
  // This object first, then its ancestors.
  template <class T>
  T* getInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->get<T>()) return t;
    return nullptr;
  }

 private:
  friend class Scene;
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto* child : children_) child->collectInChildren<T>(out, includeInactive);
  }
  void collectSubtree(std::vector<GameObject*>& out, bool onlyActiveSelf);
  Arena& arena() const;
  Component& addComponent(ArenaPtr<Component> component, uint32_t hooks);

  Scene& scene_;
  std::string name_;
  std::string tag_;
  std::string id_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // set by the scene when it goes live
  Transform transform_;
  GameObject* parent_ = nullptr;
  ChildList children_;
  ComponentList components_;
};

}  // namespace railhead

#include "platform/scene/Component.h"

template <class T, class... Args>
T& railhead::GameObject::add(Args&&... args) {
  T* component = arena().template make<T>(std::forward<Args>(args)...);
  addComponent(ArenaPtr<Component>(component), hookMaskOf<T>());
  return *component;
}
