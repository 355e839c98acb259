// {"tmPlans": {"seeds": [1, 2, 3], "timeout": S, "mustLose": true}}: plays the current TM level
// again under every static plan (each set of its controls, worked once in its first second and
// never again) for each seed, each run from a fresh load of the scene, and traces how each
// ended ("plan" lines) and the fewest controls of a winning plan. With "mustLose", any plan that
// wins fails the step: a level it lists asks nothing of the player once it has started.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/sim/PilotHands.h"
#include "app/sim/SimStep.h"
#include "app/sim/Simulator.h"
#include "app/sim/TMControls.h"
#include "app/sim/Trace.h"
#include "platform/base/Log.h"
#include "platform/rail/LocomotiveController.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/spline/PathFollower.h"
#include "tm/TMLevelsManager.h"
#include "tm/TrainSpawner.h"
#include "tm/UITMManager.h"

namespace railhead {

namespace {

constexpr double kWorkBy = 1.0;      // a static plan's controls are worked within this second
constexpr double kStillFor = 6.0;    // nothing moving this long, with every train out: lost
constexpr double kTutorialWait = 6.0;  // the first lesson's trains appear after its hints

enum class Ending { Won, Lost, Stuck, TimedOut };
const char* nameOf(Ending e) {
  switch (e) {
    case Ending::Won: return "won";
    case Ending::Lost: return "lost";
    case Ending::Stuck: return "stuck";
    case Ending::TimedOut: return "timeout";
  }
  return "";
}

bool shown(GameObject* o) { return o && o->activeInHierarchy(); }

struct Run {
  Ending ending;
  double seconds;
};

// Loads the TM scene anew with `seed` and plays it, working the controls listed in `plan`
// (indices into the level's controls) once each as soon as the hands are free.
Run playPlan(Simulator& sim, uint64_t seed, const std::vector<size_t>& plan, double timeout) {
  Engine& engine = sim.engine();
  const int buildIndex = sim.scene()->buildIndex();
  engine.random().reseed(seed);
  engine.loadScene(buildIndex);
  sim.frame();
  Scene& scene = *sim.scene();
  auto* levels = scene.findOne<TMLevelsManager>(true);
  auto* flow = scene.findOne<UITMManager>(true);
  const int n = levels ? levels->currentTMLevel : -1;
  if (!flow || n < 0 || n >= static_cast<int>(levels->levels.size()) || !levels->levels[static_cast<size_t>(n)])
    return {Ending::Lost, 0.0};
  GameObject& level = *levels->levels[static_cast<size_t>(n)];
  std::vector<TMControl> controls = tmControls(scene, level);
  double released = kTutorialWait;  // when the last train is out
  for (auto* spawner : level.getAllInChildren<TrainSpawner>(true))
    released = std::max(released, static_cast<double>(spawner->trains.size()) * spawner->timeBetweenEachSpawn);
  std::vector<PathFollower*> cars = level.getAllInChildren<PathFollower>(true);
  std::vector<LocomotiveController*> locos = level.getAllInChildren<LocomotiveController>(true);

  PilotHands hands(sim);
  const double start = engine.time().time;
  size_t next = 0;
  double lastMoved = 0.0;
  for (;;) {
    const double t = engine.time().time - start;
    if (shown(flow->completePanel)) return {Ending::Won, t};
    if (shown(flow->gameOverPanel) || levels->explosionOccured) return {Ending::Lost, t};
    if (t > timeout) return {Ending::TimedOut, t};
    while (next < plan.size() && !hands.busy() && t < kWorkBy) {
      std::string note;
      const TMControl& c = controls[plan[next++]];
      if (tmControlReachable(c)) operateTMControl(scene, hands, c, note);
    }
    bool moving = false;
    for (PathFollower* f : cars) moving = moving || (shown(&f->gameObject()) && f->isFollowing() && f->followSpeed() > 0.0f);
    for (LocomotiveController* l : locos) moving = moving || (shown(&l->gameObject()) && std::fabs(l->currentSpeed()) > 0.1f);
    if (moving) lastMoved = t;
    if (t > released + 1.0 && t - lastMoved > kStillFor) return {Ending::Stuck, t};
    hands.frame();
  }
}

bool checkTMPlans(const Json& step, std::string& error) {
  if (!onlyKeys(step, {"tmPlans"}, error)) return false;
  const Json& p = step["tmPlans"];
  if (!p.is_object() || !onlyKeys(p, {"seeds", "timeout", "mustLose"}, error)) {
    if (error.empty()) error = "\"tmPlans\" takes {\"seeds\": [whole numbers], \"timeout\": seconds, \"mustLose\": bool}";
    return false;
  }
  if (!p.contains("seeds") || !p["seeds"].is_array() || p["seeds"].empty())
    return refuse(error, "\"seeds\" must be a list of at least one seed");
  for (const Json& s : p["seeds"])
    if (!isWholeIn(s, 0, INT64_MAX)) return refuse(error, "every seed must be a whole number from 0");
  if (!p.contains("timeout") || !isStepSeconds(p["timeout"]) || p["timeout"].get<double>() <= 0)
    return refuse(error, "\"timeout\" must be a number of seconds from 0 to 86400");
  if (p.contains("mustLose") && !p["mustLose"].is_boolean()) return refuse(error, "\"mustLose\" must be true or false");
  return true;
}

bool runTMPlans(Simulator& sim, const Json& step, std::string& error) {
  Scene* scene = sim.scene();
  auto* levels = scene ? scene->findOne<TMLevelsManager>(true) : nullptr;
  if (!levels) return refuse(error, "static plans are played on a TM level; this scene has none");
  const Json& p = step["tmPlans"];
  const double timeout = p["timeout"].get<double>();
  const bool mustLose = p.value("mustLose", false);
  const int n = levels->currentTMLevel;
  if (n < 0 || n >= static_cast<int>(levels->levels.size()) || !levels->levels[static_cast<size_t>(n)])
    return refuse(error, "the stored TM level " + std::to_string(n) + " is not one of the scene's");
  std::vector<std::string> names;
  for (const TMControl& c : tmControls(*scene, *levels->levels[static_cast<size_t>(n)])) names.push_back(c.object->path());
  if (names.size() > 12) return refuse(error, "level " + std::to_string(n) + " has more controls than plans can be tried");

  int fewest = -1;
  std::string winners;
  const uint32_t plans = 1u << names.size();
  for (uint32_t mask = 0; mask < plans; ++mask) {
    std::vector<size_t> plan;
    OrderedJson worked = OrderedJson::array();
    for (size_t k = 0; k < names.size(); ++k)
      if (mask & (1u << k)) {
        plan.push_back(k);
        worked.push_back(names[k]);
      }
    for (const Json& s : p["seeds"]) {
      Run run = playPlan(sim, s.get<uint64_t>(), plan, timeout);
      sim.trace().write("plan", {{"controls", worked}, {"seed", s.get<uint64_t>()}, {"ending", nameOf(run.ending)},
                                 {"seconds", run.seconds}});
      if (run.ending != Ending::Won) continue;
      if (fewest < 0 || static_cast<int>(plan.size()) < fewest) fewest = static_cast<int>(plan.size());
      winners += (winners.empty() ? "" : "; ") + (worked.empty() ? std::string("nothing") : worked.dump());
      break;
    }
  }
  sim.trace().write("plans", {{"level", n}, {"controls", names.size()}, {"tried", plans}, {"fewestThatWin", fewest}});
  log("static plans of TM level " + std::to_string(n) + ": " + std::to_string(plans) + " tried, " +
      (fewest < 0 ? std::string("none wins") : "the fewest controls that win: " + std::to_string(fewest)));
  if (mustLose && fewest >= 0) return refuse(error, "TM level " + std::to_string(n) + " is won by static plans: " + winners);
  return true;
}

}  // namespace

RAILHEAD_SIM_STEP(tmPlans, checkTMPlans, runTMPlans);

}  // namespace railhead
