#include "platform/scene/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"

namespace railhead {

namespace {
Engine* gCurrent = nullptr;
// A very slow frame (a breakpoint, a suspended tab) must not turn into hundreds of physics steps.
constexpr int kMaxPhysicsStepsPerFrame = 10;
}  // namespace

Engine::Engine(KeyValueStore& store, EngineOptions options)
    : store_(store), options_(options), random_(options.seed), previous_(gCurrent) {
  gCurrent = this;
}

Engine::~Engine() {
  if (backgroundBuild_.valid()) backgroundBuild_.wait();
  if (scene_) {
    for (auto* s : systems_) s->sceneEnding(*scene_);
    scene_->teardown();
    scene_.reset();
  }
  store_.save();
  gCurrent = previous_;
}

Engine& Engine::current() {
  if (!gCurrent) {
    std::fprintf(stderr, "railhead: no engine is running\n");
    std::abort();
  }
  return *gCurrent;
}

Engine* Engine::currentOrNull() { return gCurrent; }

void Engine::setSceneBuilder(int buildIndex, SceneBuilder builder) { builders_[buildIndex] = std::move(builder); }

void Engine::loadScene(int buildIndex) {
  EngineOptions kept = options_;
  options_.backgroundLoading = options_.mainThreadLoading = false;
  requestLoad(buildIndex);
  options_ = kept;
}

std::shared_ptr<SceneLoad> Engine::loadSceneAsync(int buildIndex) { return requestLoad(buildIndex); }

std::shared_ptr<SceneLoad> Engine::requestLoad(int buildIndex) {
  if (backgroundBuild_.valid()) backgroundBuild_.wait();
  auto load = std::make_shared<SceneLoad>(buildIndex);
  pending_ = load;
  pendingReady_ = false;
  mainThreadChecks_ = 0;
  if (!builders_.count(buildIndex)) {
    load->error_ = "no scene with build index " + std::to_string(buildIndex);
    logError("scene load refused: " + load->error_);
    load->done_ = true;
    pending_.reset();
    return load;
  }
  if (options_.mainThreadLoading) {
    mainThreadChecks_ = 3;
  } else if (options_.backgroundLoading) {
    backgroundBuild_ = std::async(std::launch::async, [this, load] { buildInto(*load); });
  } else {
    buildInto(*load);
    pendingReady_ = true;
  }
  return load;
}

void Engine::buildInto(SceneLoad& load) {
  auto scene = std::make_unique<Scene>(*this, load.buildIndex_, "scene " + std::to_string(load.buildIndex_));
  std::string error;
  if (!builders_.at(load.buildIndex_)(*scene, error)) {
    load.error_ = error.empty() ? "scene builder failed" : error;
    return;
  }
  load.built_ = std::move(scene);
  load.progress_ = 0.9f;
}

void Engine::pollBackgroundLoad() {
  if (mainThreadChecks_ > 0) {
    // Frame of the request: the panel is drawn for the first time. Next: the build. Last: the
    // panel draws the bar full, and the scene switches in at the start of the following frame.
    --mainThreadChecks_;
    if (mainThreadChecks_ == 1 && pending_) buildInto(*pending_);
    if (mainThreadChecks_ == 0) pendingReady_ = true;
    return;
  }
  if (!backgroundBuild_.valid()) return;
  if (backgroundBuild_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  backgroundBuild_.get();
  pendingReady_ = true;
}

void Engine::switchInPending() {
  if (!pending_ || !pendingReady_) return;
  std::shared_ptr<SceneLoad> load = std::move(pending_);
  pending_.reset();
  pendingReady_ = false;
  if (load->failed()) {
    // The scene that was running stays; nothing of the refused one is kept.
    logError("scene " + std::to_string(load->buildIndex_) + " refused: " + load->error_);
    load->done_ = true;
    return;
  }
  if (scene_) {
    for (auto* s : systems_) s->sceneEnding(*scene_);
    scene_->teardown();
    scene_.reset();
  }
  scene_ = std::move(load->built_);
  load->progress_ = 1.0f;
  load->done_ = true;
  for (auto* s : systems_) s->sceneStarting(*scene_);
  scene_->goLive();
}

void Engine::addSystem(EngineSystem& system) {
  if (std::find(systems_.begin(), systems_.end(), &system) == systems_.end()) systems_.push_back(&system);
}

void Engine::removeSystem(EngineSystem& system) {
  systems_.erase(std::remove(systems_.begin(), systems_.end(), &system), systems_.end());
}

void Engine::frame(double realDelta) {
  switchInPending();

  time_.frameCount++;
  time_.unscaledDeltaTime = static_cast<float>(realDelta);
  time_.unscaledTime += realDelta;
  time_.deltaTime = static_cast<float>(realDelta * time_.timeScale);
  time_.time += realDelta * time_.timeScale;

  if (scene_) {
    Scene& s = *scene_;
    // What became live since the last frame (a scene just switched in, objects shown by last
    // frame's routines) starts before it meets physics: a level set up on start has its train
    // on the level's rails before the train's first physics step.
    s.runStarts();
    physicsAccumulator_ += realDelta * time_.timeScale;
    int steps = 0;
    while (physicsAccumulator_ + 1e-9 >= Time::fixedDeltaTime && steps < kMaxPhysicsStepsPerFrame) {
      physicsAccumulator_ -= Time::fixedDeltaTime;
      ++steps;
      s.fixedUpdate();
      for (auto* sys : systems_) sys->physicsStep(s, Time::fixedDeltaTime);
    }
    if (steps == kMaxPhysicsStepsPerFrame) physicsAccumulator_ = 0.0;

    for (auto* sys : systems_) sys->input(s);
    s.runStarts();
    s.update();
    s.routines().resumeDue();
    s.lateUpdate();
    for (auto* sys : systems_) sys->afterUpdate(s);
    for (auto* sys : systems_) sys->endFrame(s);
  }
  store_.commitFrame();
  pollBackgroundLoad();
}

}  // namespace railhead
