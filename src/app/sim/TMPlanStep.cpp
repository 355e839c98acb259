// {"tmPlans": {"seeds": [1, 2, 3], "timeout": S, "mustLose": true}}: plays the current TM level
// again under every static plan (each set of its controls, worked once in its first second and
// never again) for each seed, each run from a fresh load of the scene, and traces how each
// ended ("plan" lines) and the fewest controls of a winning plan. With "mustLose", any plan that
// wins fails the step: a level it lists asks nothing of the player once it has started.
#include <cstdint>
#include <string>
#include <vector>

#include "app/sim/SimStep.h"
#include "app/sim/Simulator.h"
#include "app/sim/TMControls.h"
#include "app/sim/TMPlanRun.h"
#include "app/sim/Trace.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "tm/TMLevelsManager.h"

namespace railhead {

namespace {

constexpr double kWorkBy = 1.0;  // a static plan's controls are worked within this second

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
      std::vector<TMTap> taps;
      for (size_t k : plan) taps.push_back({k, 0.0});
      TMRun run = playTMPlan(sim, s.get<uint64_t>(), taps, timeout, kWorkBy);
      sim.trace().write("plan", {{"controls", worked}, {"seed", s.get<uint64_t>()}, {"ending", nameOf(run.ending)},
                                 {"seconds", run.seconds}});
      if (run.ending != TMEnding::Won) continue;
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
