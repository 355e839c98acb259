#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"

namespace railhead {

class Engine;

// A tree of objects with their components and routines. A scene is built first (objects and
// components constructed, fields set, no handler run) and then goes live at switch-in, when
// every object active in it gets on create and on enable, object by object in file order.
class Scene {
 public:
  Scene(Engine& engine, int buildIndex, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return engine_; }
  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }
  bool isLive() const { return live_; }

  GameObject& createObject(std::string_view name, GameObject* parent = nullptr);
  const std::vector<GameObject*>& roots() const { return roots_; }
  // Every object in creation order (depth first, file order for a loaded scene).
  const std::vector<ArenaPtr<GameObject>>& objects() const { return objects_; }
  // "Canvas/Pause": names from a root object.
  GameObject* find(std::string_view path) const;
  GameObject* findById(std::string_view id) const;

  // The one instance among objects active in the scene (or, for tools, among all objects).
  template <class T>
  T* findOne(bool includeInactive = false) const {
    for (auto& o : objects_) {
      if (!includeInactive && !o->activeInHierarchy()) continue;
      if (auto* t = o->get<T>()) {
        if (includeInactive || static_cast<Component*>(t)->enabled()) return t;
      }
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> findAll(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& o : objects_) {
      if (!includeInactive && !o->activeInHierarchy()) continue;
      for (auto* t : o->getAll<T>())
        if (includeInactive || static_cast<Component*>(t)->enabled()) out.push_back(t);
    }
    return out;
  }

  RoutineScheduler& routines() { return routines_; }

  // Frame phases, called by the engine.
  void goLive();
  void fixedUpdate();
  void runStarts();
  void update();
  void lateUpdate();
  void teardown();

 private:
  friend class GameObject;
  friend class Component;
  void adopt(Component& c);
  void indexId(GameObject& o);
  void unindexId(GameObject& o);
  void activateSubtree(GameObject& root);
  void bringLive(const std::vector<GameObject*>& objects);
  void deactivateSubtree(GameObject& root);
  void enableComponent(Component& c);
  void disableComponent(Component& c);

  Engine& engine_;
  int buildIndex_;
  std::string name_;
  bool live_ = false;
  bool tornDown_ = false;
  // The objects and their components live here, and go with the scene in one piece.
  Arena arena_;
  std::vector<ArenaPtr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  // "#id" references are looked up here: a scene of many objects is mostly loaded by id.
  std::unordered_map<std::string_view, GameObject*> byId_;
  std::vector<Component*> updates_, lateUpdates_, fixedUpdates_;
  std::vector<Component*> startQueue_;
  RoutineScheduler routines_;
};

}  // namespace railhead
