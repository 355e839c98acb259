// {"layout": {}} checks the user interface on screen now (LayoutCheck.h);
// {"layout": {"show": ["Canvas/PausePanel", ...]}} then shows each listed object in turn, on its
// own, checks again and hides it back; {"layout": {"most": 7}} also fails a screen that offers
// more than seven targets at once. In a driving scene every check also keeps the targets and the
// shown texts off the player's locomotive and the track ahead of it (TrainInView.h). Every fault found names the widget; the script plays on
// and the run fails at its end, so one run lists all that a screen size breaks.
#include <algorithm>
#include <memory>
#include <string>

#include "app/sim/LayoutCheck.h"
#include "app/sim/SimStep.h"
#include "app/sim/Simulator.h"
#include "app/sim/TrainInView.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "render/FontAtlas.h"

namespace railhead {

namespace {

// Texts are measured in the font they are drawn in; baked once per run.
const FontAtlas* measuringFont() {
  static std::unique_ptr<FontAtlas> atlas = [] {
    auto a = std::make_unique<FontAtlas>();
    std::string error;
    if (!a->build(FontSources::findInstalled(), error)) a.reset();
    return a;
  }();
  return atlas.get();
}

size_t layoutSteps = 0;  // which layout step of the run found a fault

bool checkLayoutStep(const Json& step, std::string& error) {
  if (!onlyKeys(step, {"layout"}, error)) return false;
  const Json& body = step["layout"];
  if (!body.is_object() || !onlyKeys(body, {"show", "most"}, error)) {
    if (error.empty()) error = "\"layout\" takes {} or {\"show\": [object paths], \"most\": targets}";
    return false;
  }
  if (body.contains("most") && (!body["most"].is_number_integer() || body["most"].get<int>() < 0))
    return refuse(error, "\"most\" must be a whole number of targets, 0 or more");
  if (body.contains("show")) {
    const Json& show = body["show"];
    bool ok = show.is_array();
    for (const Json& p : show) ok = ok && p.is_string();
    if (!ok) return refuse(error, "\"show\" must be a list of object paths");
  }
  return true;
}

bool runLayoutStep(Simulator& sim, const Json& step, std::string& error) {
  size_t stepNumber = ++layoutSteps;
  Scene* scene = sim.scene();
  if (!scene) return refuse(error, "no scene is live");
  LayoutRules rules;
  rules.mostTargets = step["layout"].value("most", -1);
  // The count is of the screen as it is: a panel shown on top brings its own targets.
  auto check = [&](const LayoutRules& r) {
    std::vector<std::string> faults = checkLayout(*scene, measuringFont(), r);
    std::vector<PlacedTarget> overWorld = targetsInPlay(*scene);
    for (const PlacedTarget& t : textsShown(*scene)) overWorld.push_back(t);
    for (std::string& f : checkTrainInView(*scene, overWorld)) faults.push_back(std::move(f));
    return faults;
  };
  const std::vector<std::string> base = check(rules);
  std::vector<std::string> faults = base;
  for (const Json& p : step["layout"].value("show", Json::array())) {
    std::string path = p.get<std::string>();
    GameObject* object = scene->find(path);
    if (!object) return refuse(error, "no object '" + path + "'");
    bool wasActive = object->activeSelf();
    object->setActive(true);
    if (!object->activeInHierarchy()) faults.push_back(path + ": is not shown even when set active (a parent is hidden)");
    // What the screen already had wrong is said once.
    for (std::string& f : check(LayoutRules{}))
      if (std::find(base.begin(), base.end(), f) == base.end()) faults.push_back("[" + path + " shown] " + f);
    object->setActive(wasActive);
  }
  if (faults.empty()) return true;
  Vec2 size = sim.host().input.screenSize();
  std::string message = "layout check " + std::to_string(stepNumber) + ": " + std::to_string(faults.size()) + " layout fault(s) at " + std::to_string(int(size.x)) + "x" +
                        std::to_string(int(size.y)) + "@" + std::to_string(sim.host().input.screenScale()).substr(0, 4) + ":";
  for (const std::string& f : faults) message += "\n  " + f;
  sim.failAtEnd(message);
  return true;
}

}  // namespace

RAILHEAD_SIM_STEP(layout, checkLayoutStep, runLayoutStep);

}  // namespace railhead
