#pragma once
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Callable.h"
#include "platform/scene/EngineSystem.h"
#include "platform/base/BlockPool.h"
#include "platform/base/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoad.h"
#include "platform/scene/Time.h"

namespace railhead {

class KeyValueStore;

// Builds the objects of one scene into an empty, not yet live scene; false with a message
// when the data is wrong (nothing of it is kept then).
using SceneBuilder = Callable<bool(Scene& scene, std::string& error)>;

struct EngineOptions {
  uint64_t seed = 1;
  // Build scenes on a worker thread (the window); the simulator and tests build in the frame
  // that asks, so that runs are reproducible.
  bool backgroundLoading = false;
  // With no threads (the browser), a background load builds on the main thread instead: in
  // the frame after the request, so the loading panel is on screen during the stall, and the
  // scene switches in a frame after that, so the panel shows its bar full.
  bool mainThreadLoading = false;
};

// The engine as the game sees it: the clock, the store, random draws, the current scene and
// its loading, and the frame that runs everything in order. One engine is current at a time;
// the game's static hooks (ad flags, analytics) reach it through current().
class Engine {
 public:
  explicit Engine(KeyValueStore& store, EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static Engine* currentOrNull();

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  KeyValueStore& store() { return store_; }
  // Memory for scenes and the files they are read from, kept from one level to the next.
  BlockPool& blockPool() { return blockPool_; }
  Random& random() { return random_; }
  // The scene that is live; null before the first switch-in.
  Scene* scene() { return scene_.get(); }

  void setSceneBuilder(int buildIndex, SceneBuilder builder);
  bool hasScene(int buildIndex) const { return builders_.count(buildIndex) != 0; }
  // Loads at once: the new scene switches in at the start of the next frame.
  void loadScene(int buildIndex);
  // Loads in the background; the scene switches in at the start of the first frame after its
  // data is ready. A later request replaces an earlier one that has not switched in yet. A
  // refused request (no such build index) gives a load that is done and failed, never null.
  std::shared_ptr<SceneLoad> loadSceneAsync(int buildIndex);
  // Switches in a pending load now instead of at the next frame (tools and tests).
  void switchInPending();
  // A load was asked for and has not switched in (or been refused) yet.
  bool loadPending() const { return pending_ != nullptr; }

  void addSystem(EngineSystem& system);
  void removeSystem(EngineSystem& system);
  template <class T>
  T* system() const {
    for (auto* s : systems_)
      if (auto* t = dynamic_cast<T*>(s)) return t;
    return nullptr;
  }

  // One whole frame, given the real seconds since the last one:
  //  1 clocks; 2 on start of what became live since the last frame, then physics steps;
  //  3 input; 4 on start; 5 every frame; 6 routines; 7 after update, then tweens;
  //  8 the store commits.
  void frame(double realDelta);

  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  std::shared_ptr<SceneLoad> requestLoad(int buildIndex);
  void buildInto(SceneLoad& load);
  void pollBackgroundLoad();

  // First: every scene the engine holds gives its blocks back here when it goes.
  BlockPool blockPool_{size_t{32} << 20};
  KeyValueStore& store_;
  EngineOptions options_;
  Time time_;
  Random random_;
  double physicsAccumulator_ = 0.0;
  std::unique_ptr<Scene> scene_;
  std::map<int, SceneBuilder> builders_;
  std::vector<EngineSystem*> systems_;
  std::shared_ptr<SceneLoad> pending_;
  std::future<void> backgroundBuild_;
  int mainThreadChecks_ = 0;  // end-of-frame checks left in a main-thread load (see pollBackgroundLoad)
  bool pendingReady_ = false;
  bool quitRequested_ = false;
  Engine* previous_ = nullptr;
};

}  // namespace railhead
