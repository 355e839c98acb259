#pragma once
// A driving level in miniature, built in code: real physics and input, the level's managers
// when a test asks for them, and a record of the analytics events and log lines it produced.
// The level is scene 1, as in the game; scenes 0 (menu) and 2 are empty.
#include <algorithm>
#include <string>
#include <vector>

#include "driving/TrackLevelsManager.h"
#include "driving/UIManager.h"
#include "driving/platformStopper.h"
#include "driving/trackSwitchController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/base/Callable.h"
#include "platform/input/Input.h"
#include "platform/services/Analytics.h"
#include "platform/ui/ThrottleSlider.h"
#include "support/RailScene.h"

namespace railhead::testing {

// Constructed before the engine and destroyed after it, as a host program does.
struct InputHost {
  Input input;
};

class DrivingScene : public InputHost, public RailScene {
 public:
  DrivingScene() {
    engine.addSystem(input);
    analyticsToken_ = Analytics::addSink([this](std::string_view name) -> std::optional<std::string> {
      events.emplace_back(name);
      return std::nullopt;
    });
    logToken_ = Log::addSink([this](LogLevel level, std::string_view line) {
      (level == LogLevel::Warning ? warnings : logs).emplace_back(line);
    });
    for (int index : {0, 2}) engine.setSceneBuilder(index, [](Scene&, std::string&) { return true; });
  }
  ~DrivingScene() override {
    Analytics::removeSink(analyticsToken_);
    Log::removeSink(logToken_);
  }

  // Builds the level (scene 1) and runs its first frame.
  void loadLevel(Callable<void(Scene&)> build) {
    engine.setSceneBuilder(1, [build](Scene& s, std::string&) {
      build(s);
      return true;
    });
    engine.loadScene(1);
    frames(1);
  }

  // Children of `parent` by these names, each a plain object.
  static std::vector<GameObject*> objects(Scene& s, GameObject& parent, const std::string& prefix, int n) {
    std::vector<GameObject*> out;
    for (int i = 0; i < n; ++i) out.push_back(&s.createObject(prefix + std::to_string(i), &parent));
    return out;
  }

  // The UI flow with its panels (all under "UI"), three stars and a throttle slider.
  static UIManager& addUi(Scene& s) {
    auto& ui = s.createObject("UI");
    auto& flow = ui.add<UIManager>();
    auto child = [&](const char* name) { return &s.createObject(name, &ui); };
    flow.pausePanel = child("Pause");
    flow.completePanel = child("Complete");
    flow.gameOverPanel = child("GameOver");
    flow.loadingScreen = child("Loading");
    flow.loadingScreen->setActive(false);
    flow.detatchButton = child("DetachButton");
    flow.detatchButton->setActive(false);
    flow.detachCam = child("DetachCam");
    flow.detachCam->setActive(false);
    flow.forwardInstuction = child("ForwardHint");
    flow.forwardInstuction->setActive(false);
    flow.beforeReward = child("Before");
    flow.afterReward = child("After");
    flow.afterReward->setActive(false);
    flow.stars = objects(s, ui, "Star", 3);
    flow.detatchAreas = objects(s, ui, "Area", 2);
    flow.wagons = objects(s, ui, "Wreck", 2);
    flow.joystick = &child("Slider")->add<ThrottleSlider>();
    return flow;
  }

  // The level manager over `levels` track layouts with their start poses (level i starts at
  // z = 100 i), three station models and the station scenes, all under "Levels".
  static TrackLevelsManager& addLevels(Scene& s, int levels) {
    auto& root = s.createObject("Levels");
    auto& m = root.add<TrackLevelsManager>();
    m.tracks = objects(s, root, "Track", levels);
    m.startPositions = objects(s, root, "Start", levels);
    for (int i = 0; i < levels; ++i) {
      Transform& t = m.startPositions[static_cast<size_t>(i)]->transform();
      t.localPosition = Vec3(0, 0, 100.0f * static_cast<float>(i));
      t.setEulerAngles(Vec3(0, 10.0f * static_cast<float>(i), 0));
    }
    auto child = [&](const char* name, GameObject* parent) { return &s.createObject(name, parent); };
    m.animationArea = child("Area", &root);
    m.outOnly = child("Out", m.animationArea);
    m.inOnly = child("In", m.animationArea);
    m.inAndOutBoth = child("Both", m.animationArea);
    m.animationTrains = objects(s, *m.animationArea, "Model", 3);
    m.mobileUI = child("Controls", &root);
    m.skipButton = child("Skip", &root);
    m.leftStationText = child("LeftStation", &root);
    m.leftStationText->setActive(false);
    return m;
  }

  // A fork at z 100 that the junction buttons of level 0 set: "Left" (set) swings to x -dx,
  // "Right" to x dx, both running on to z `end`, after a trunk from z -300.
  static void addFork(Scene& s, float dx, float end) {
    auto& trunk = addPiece(s, "Trunk", {{0, 0, -300}, {0, 0, 100}});
    auto& left = addPiece(s, "Left", {{0, 0, 100}, {-dx, 0, 200}, {-dx, 0, end}});
    auto& right = addPiece(s, "Right", {{0, 0, 100}, {dx, 0, 200}, {dx, 0, end}}, false);
    trunk.next = {&left, &right};
    auto& switcher = s.createObject("Switch").add<trackSwitchController>();
    switcher.leftPieces[0] = {&left.gameObject()};
    switcher.rightPieces[0] = {&right.gameObject()};
  }
  // A platform's trigger volume, 60 m long, centred at `at`.
  static platformStopper& addStop(Scene& s, const std::string& name, Vec3 at) {
    auto& stop = s.createObject(name);
    stop.transform().localPosition = at;
    auto& box = stop.add<BoxCollider>();
    box.isTrigger = true;
    box.size = Vec3(6, 4, 60);
    return stop.add<platformStopper>();
  }

  bool shown(const std::string& path) {
    GameObject* o = scene().find(path);
    return o && o->activeInHierarchy();
  }
  int count(const std::string& event) const { return static_cast<int>(std::count(events.begin(), events.end(), event)); }
  int logged(const std::string& line) const { return static_cast<int>(std::count(logs.begin(), logs.end(), line)); }
  UIManager& ui() { return *scene().findOne<UIManager>(true); }
  TrackLevelsManager& levels() { return *scene().findOne<TrackLevelsManager>(true); }

  std::vector<std::string> events;
  std::vector<std::string> logs;
  std::vector<std::string> warnings;

 private:
  int analyticsToken_ = 0;
  int logToken_ = 0;
};

}  // namespace railhead::testing
