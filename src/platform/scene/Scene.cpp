#include "platform/scene/Scene.h"

#include "platform/scene/Engine.h"
#include "platform/base/Log.h"

namespace railhead {

Scene::Scene(Engine& engine, int buildIndex, std::string name)
    : engine_(engine), buildIndex_(buildIndex), name_(std::move(name)), arena_(engine.blockPool()), routines_(engine.time()) {}

Scene::~Scene() {
  teardown();
  routines_.clear();
  // Children before parents, so no object outlives the pointer its parent keeps.
  byId_.clear();
  while (!objects_.empty()) objects_.pop_back();
}

GameObject& Scene::createObject(std::string_view name, GameObject* parent) {
  objects_.emplace_back(arena_.make<GameObject>(*this, name));
  GameObject& o = *objects_.back();
  o.parent_ = parent;
  if (parent)
    parent->children_.push_back(&o);
  else
    roots_.push_back(&o);
  if (live_) o.activeInHierarchy_ = o.activeSelf_ && (!parent || parent->activeInHierarchy_);
  return o;
}

GameObject* Scene::find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (auto* r : roots_) {
    if (r->name() != head) continue;
    if (slash == std::string_view::npos) return r;
    if (auto* found = r->findChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

GameObject* Scene::findById(std::string_view id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

// Keys view the object's own id string, which lives as long as the entry.
void Scene::indexId(GameObject& o) {
  if (!o.id().empty()) byId_.emplace(o.id(), &o);
}

void Scene::unindexId(GameObject& o) {
  auto it = byId_.find(o.id());
  if (it != byId_.end() && it->second == &o) byId_.erase(it);
}

void Scene::adopt(Component& c) {
  if (c.hooks_ & HookUpdate) updates_.push_back(&c);
  if (c.hooks_ & HookLateUpdate) lateUpdates_.push_back(&c);
  if (c.hooks_ & HookFixedUpdate) fixedUpdates_.push_back(&c);
  if (live_ && c.object_->activeInHierarchy_) {
    c.created_ = true;
    c.onCreate();
    if (c.enabled_ && c.object_->activeInHierarchy_) enableComponent(c);
  }
}

void Scene::enableComponent(Component& c) {
  if (c.live_) return;
  c.live_ = true;
  c.onEnable();
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    startQueue_.push_back(&c);
  }
}

void Scene::disableComponent(Component& c) {
  if (!c.live_) return;
  c.live_ = false;
  c.onDisable();
}

void Scene::activateSubtree(GameObject& root) {
  std::vector<GameObject*> subtree;
  root.collectSubtree(subtree, true);
  bringLive(subtree);
}

void Scene::bringLive(const std::vector<GameObject*>& objects) {
  // Mark first, so an on create or on enable already sees the others active in the scene.
  for (auto* o : objects) o->activeInHierarchy_ = true;
  for (auto* o : objects) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (!o->activeInHierarchy_) break;
      if (!c.created_) {
        c.created_ = true;
        c.onCreate();
      }
      if (c.enabled_ && o->activeInHierarchy_) enableComponent(c);
    }
  }
}

void Scene::deactivateSubtree(GameObject& root) {
  std::vector<GameObject*> subtree;
  root.collectSubtree(subtree, false);
  std::vector<GameObject*> leaving;
  for (auto* o : subtree)
    if (o->activeInHierarchy_) leaving.push_back(o);
  for (auto* o : leaving) o->activeInHierarchy_ = false;
  for (auto* o : leaving) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      routines_.stopOwnedBy(c);
      disableComponent(c);
    }
  }
}

void Scene::goLive() {
  if (live_) return;
  live_ = true;
  // The whole scene is active before the first on create, whatever the order of its roots, so
  // a lookup made on create finds objects further down the file. Iterate a copy: an on create
  // may add root objects.
  auto roots = roots_;
  std::vector<GameObject*> objects;
  for (auto* r : roots)
    if (r->activeSelf_ && !r->activeInHierarchy_) r->collectSubtree(objects, true);
  bringLive(objects);
}

void Scene::fixedUpdate() {
  for (size_t i = 0; i < fixedUpdates_.size(); ++i) {
    Component* c = fixedUpdates_[i];
    if (c->live_ && c->started_) c->fixedUpdate();
  }
}

void Scene::runStarts() {
  // Components enabled by an on start are started in the same pass; the bound only guards
  // against a start handler that keeps re-enabling something forever.
  for (int round = 0; round < 64 && !startQueue_.empty(); ++round) {
    std::vector<Component*> due;
    due.swap(startQueue_);
    for (auto* c : due) {
      c->startQueued_ = false;
      if (c->live_ && !c->started_) {
        c->started_ = true;
        c->onStart();
      }
    }
  }
}

void Scene::update() {
  for (size_t i = 0; i < updates_.size(); ++i) {
    Component* c = updates_[i];
    if (c->live_ && c->started_) c->update();
  }
}

void Scene::lateUpdate() {
  for (size_t i = 0; i < lateUpdates_.size(); ++i) {
    Component* c = lateUpdates_[i];
    if (c->live_ && c->started_) c->lateUpdate();
  }
}

void Scene::teardown() {
  if (tornDown_) return;
  tornDown_ = true;
  bool wasLive = live_;
  // From here on activation changes only flip flags: the scene is going.
  live_ = false;
  if (!wasLive) return;
  for (auto& o : objects_) {
    if (!o->activeInHierarchy_) continue;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      routines_.stopOwnedBy(c);
      disableComponent(c);
    }
  }
  routines_.clear();
}

}  // namespace railhead
