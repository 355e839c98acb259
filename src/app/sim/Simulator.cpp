/*
 * Drives the host's engine frame by frame for the script's steps and traces scene switches and
 * changes of the time scale. The constructor adds a SceneWatch to the engine and the destructor
 * takes it out, so the host must outlive the simulator.
 */
#include "app/sim/Simulator.h"

#include <cmath>

#include "app/common/GameAssets.h"
#include "platform/scene/EngineSystem.h"
#include "platform/scene/Scene.h"

namespace railhead {

// Traces every switch-in, at the moment it happens inside the frame.
class Simulator::SceneWatch final : public EngineSystem {
 public:
  explicit SceneWatch(Simulator& sim) : sim_(sim) {}
  void sceneStarting(Scene& scene) override {
    sim_.switchedIn_.push_back(scene.buildIndex());
    sim_.trace_.write("scene", {{"scene", scene.buildIndex()}, {"name", sim_.sceneName(scene.buildIndex())}});
  }

 private:
  Simulator& sim_;
};

Simulator::Simulator(const SimScript& script, GameHost& host, Trace& trace)
    : host_(host),
      trace_(trace),
      settings_(script.settings),
      fps_(script.fps),
      lastTimeScale_(host.engine.time().timeScale),
      watch_(std::make_unique<SceneWatch>(*this)) {
  // Kept because a scene without a build index runs as -1, from which sceneName could not tell its
  // name.
  if (script.scene.is_string() && buildIndexOf(script.scene.get<std::string>()) < 0)
    namedScene_ = script.scene.get<std::string>();
  host_.engine.addSystem(*watch_);
}

Simulator::~Simulator() { host_.engine.removeSystem(*watch_); }

const Json& Simulator::setting(std::string_view name) const {
  // Static, so the reference returned for a missing setting stays valid; it is a null value.
  static const Json none;
  auto it = settings_.find(name);
  return it == settings_.end() ? none : *it;
}

uint64_t Simulator::framesFor(double seconds) const {
  // Rounds to the nearest frame: at 60 fps, 0.01 s is 0.6 and gives 1 frame, while 0.008 s is 0.48
  // and gives none.
  return seconds <= 0 ? 0 : static_cast<uint64_t>(std::llround(seconds * fps_));
}

void Simulator::frame() {
  host_.engine.frame(frameTime());
  noteTimeScale();
  // Watchers run last, so they see the finished frame.
  for (auto& watcher : frameWatchers_) watcher();
}

void Simulator::noteTimeScale() {
  float scale = host_.engine.time().timeScale;
  if (scale == lastTimeScale_) return;
  lastTimeScale_ = scale;
  trace_.write("timescale", {{"value", scale}});
}

std::string Simulator::sceneName(int buildIndex) const {
  if (const char* name = sceneNameOf(buildIndex)) return name;
  return buildIndex == -1 ? namedScene_ : std::string();
}

}  // namespace railhead
