/*
 * Keeps a scene node's own state and leaves handlers and indexes to its Scene. An activation
 * change sets the node's flag, then goes to the scene, which calls back into collectSubtree to
 * list the objects affected. New ids and components are likewise handed to the scene once stored
 * here.
 */
#include "platform/scene/GameObject.h"

#include "platform/scene/Scene.h"

namespace railhead {

GameObject::GameObject(Scene& scene, std::string_view name)
    : scene_(scene),
      name_(name),
      transform_(*this),
      children_(ChildList::allocator_type(scene.arena_)),
      components_(ComponentList::allocator_type(scene.arena_)) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Outside the live period only the flag changes; goLive reads it later.
  if (!scene_.isLive()) return;
  bool parentActive = !parent_ || parent_->activeInHierarchy_;
  // Under an inactive parent the flag just waits: activating the parent collects this object then.
  if (!parentActive) return;
  if (active)
    scene_.activateSubtree(*this);
  else
    scene_.deactivateSubtree(*this);
}

void GameObject::setId(std::string id) {
  // Must precede the assignment: the index key views id_'s characters and is looked up by the old
  // id.
  scene_.unindexId(*this);
  id_ = std::move(id);
  scene_.indexId(*this);
}

std::string GameObject::path() const {
  if (!parent_) return name_;
  return parent_->path() + "/" + name_;
}

GameObject* GameObject::findChild(std::string_view relativePath) const {
  const GameObject* at = this;
  while (!relativePath.empty()) {
    size_t slash = relativePath.find('/');
    std::string_view part = relativePath.substr(0, slash);
    relativePath = slash == std::string_view::npos ? std::string_view{} : relativePath.substr(slash + 1);
    // "Panel//Button" yields "Panel", "", "Button"; the empty part is skipped.
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      at = at->parent_;
      if (!at) return nullptr;
      continue;
    }
    const GameObject* next = nullptr;
    for (auto* c : at->children_)
      if (c->name_ == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<GameObject*>(at);
}

Arena& GameObject::arena() const { return scene_.arena_; }

Component& GameObject::addComponent(ArenaPtr<Component> component, uint32_t hooks) {
  Component& c = *component;
  c.object_ = this;
  c.hooks_ = hooks;
  components_.push_back(std::move(component));
  // Comes last because adopt may run onCreate at once, which needs the owner set.
  scene_.adopt(c);
  return c;
}

void GameObject::collectSubtree(std::vector<GameObject*>& out, bool onlyActiveSelf) {
  // An inactive object cuts off its whole branch, active children included.
  if (onlyActiveSelf && !activeSelf_) return;
  out.push_back(this);
  for (auto* c : children_) c->collectSubtree(out, onlyActiveSelf);
}

}  // namespace railhead
