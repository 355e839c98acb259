#pragma once
// A TM level in miniature: the level manager and UI flow, with real physics, and a record of
// the analytics events and log lines the level produced.
#include <string>
#include <vector>

#include "platform/base/Callable.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Analytics.h"
#include "platform/spline/PathFollower.h"
#include "platform/spline/Spline.h"
#include "support/EngineFixture.h"
#include "tm/TMLevelsManager.h"
#include "tm/UITMManager.h"

namespace railhead::testing {

struct TMRig {
  PhysicsWorld physics;
  EngineFixture fx;
  std::vector<std::string> events;
  std::vector<std::string> logs;
  int analyticsToken = 0;
  int logToken = 0;

  TMRig() {
    fx.engine.addSystem(physics);
    analyticsToken = Analytics::addSink([this](std::string_view name) -> std::optional<std::string> {
      events.emplace_back(name);
      return std::nullopt;
    });
    logToken = Log::addSink([this](LogLevel, std::string_view line) { logs.emplace_back(line); });
    // Scenes the flow may leave for: an empty menu and an empty TM scene.
    for (int index : {0, 2}) fx.engine.setSceneBuilder(index, [](Scene&, std::string&) { return true; });
  }
  ~TMRig() {
    Analytics::removeSink(analyticsToken);
    Log::removeSink(logToken);
  }

  // The level's managers, with `levelTrains` to collect and three stars; `more` adds content.
  void load(std::vector<int> levelTrains, Callable<void(Scene&)> more = {}) {
    fx.load([levelTrains, more](Scene& s) {
      auto& ui = s.createObject("UI");
      auto& flow = ui.add<UITMManager>();
      for (const char* name : {"Pause", "Complete", "GameOver", "Warning", "Before", "After"})
        s.createObject(name, &ui).setActive(false);
      flow.pausePanel = s.find("UI/Pause");
      flow.completePanel = s.find("UI/Complete");
      flow.gameOverPanel = s.find("UI/GameOver");
      flow.warningSign = s.find("UI/Warning");
      flow.beforeReward = s.find("UI/Before");
      flow.afterReward = s.find("UI/After");
      for (int i = 0; i < 3; ++i) flow.stars.push_back(&s.createObject("Star" + std::to_string(i), &ui));
      auto& manager = s.createObject("Levels").add<TMLevelsManager>();
      manager.levelTrains = levelTrains;
      for (size_t i = 0; i < levelTrains.size(); ++i)
        manager.levels.push_back(&s.createObject("Level" + std::to_string(i), &manager.gameObject()));
      if (more) more(s);
    });
  }
  Scene& scene() { return fx.scene(); }
  TMLevelsManager& manager() { return *scene().findOne<TMLevelsManager>(true); }
  UITMManager& flow() { return *scene().findOne<UITMManager>(true); }
  int count(const std::string& event) const { return static_cast<int>(std::count(events.begin(), events.end(), event)); }
  int logged(const std::string& line) const { return static_cast<int>(std::count(logs.begin(), logs.end(), line)); }

  // A car with a collider and a kinematic body on a root object (its train).
  static GameObject& car(Scene& s, GameObject& train, const std::string& name, const char* tag = "TMTrain") {
    auto& o = s.createObject(name, &train);
    o.setTag(tag);
    o.add<Rigidbody>().isKinematic = true;
    o.add<BoxCollider>().size = Vec3(2, 2, 4);
    return o;
  }
};

}  // namespace railhead::testing
