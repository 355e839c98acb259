// {"decisions": {"seed": N, "timeout": S}}: measures what the current level asks of a player,
// each run from a fresh load of its scene with that seed, and traces it as one "decisions" line:
//  - the fewest decisions that win. TM: the autopilot's taps, replayed at their moments, are
//    thinned (a tap, or two taps of one control, left out while the rest still wins); then a
//    single tap of each control at every half second is tried, and nothing at all, so the
//    line also says the least number that is proven (`proven`: the fewest found is the least);
//    a level whose taps do not win again when replayed keeps the autopilot's count;
//    Driving: the junction presses, uncouplings and standstills (each stop at a platform or a
//    red lamp is a decision to brake) of the autopilot's play, and its door openings only if
//    the level is lost without them;
//  - the slack of the tightest decision: how late it may come and the level still be won. TM:
//    each tap of the thinned plan moved later on its own, by quarter seconds, until the plan
//    loses; the least of those. Driving: the autopilot made late in every decision (its braking
//    and its junctions), the most lateness that still wins, to an eighth of a second.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/sim/DrivingPilot.h"
#include "app/sim/PilotHands.h"
#include "app/sim/SimStep.h"
#include "app/sim/Simulator.h"
#include "app/sim/TMControls.h"
#include "app/sim/TMPilot.h"
#include "app/sim/TMPlanRun.h"
#include "app/sim/Trace.h"
#include "driving/UIManager.h"
#include "platform/base/Log.h"
#include "platform/rail/LocomotiveController.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tm/TMLevelsManager.h"
#include "tm/UITMManager.h"

namespace railhead {

namespace {

constexpr double kSingleTapEvery = 0.5;  // seconds between the moments a single tap is tried at
constexpr double kDelayStep = 0.25;      // seconds a TM tap is moved later at a time
constexpr double kMostSlack = 10.0;      // slack beyond this is reported as this much or more
constexpr double kLatenessStep = 0.125;  // resolution of a driving level's slack

struct PilotPlay {
  bool won = false;
  double seconds = 0.0;
  int junctions = 0, doors = 0, uncouplings = 0, standstills = 0;
  std::vector<TMTap> taps;  // TM: what the pilot worked, in seconds after the load
  size_t controls = 0;      // TM: how many controls the level has
};

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The autopilot's play of the level from a fresh load, its decisions `lateness` seconds late.
PilotPlay playPilot(Simulator& sim, uint64_t seed, double lateness, bool doors, double timeout) {
  Engine& engine = sim.engine();
  engine.random().reseed(seed);
  engine.loadScene(sim.scene()->buildIndex());
  sim.frame();
  Scene& scene = *sim.scene();
  std::unique_ptr<Pilot> pilot;
  TMPilot* tm = nullptr;
  if (scene.findOne<UIManager>(true)) {
    auto driving = std::make_unique<DrivingPilot>(scene);
    driving->lateness = lateness;
    driving->doors = doors;
    pilot = std::move(driving);
  } else {
    auto own = std::make_unique<TMPilot>(scene);
    own->lateness = lateness;
    tm = own.get();
    pilot = std::move(own);
  }
  PilotPlay play;
  if (auto* levels = scene.findOne<TMLevelsManager>(true); levels && levels->currentTMLevel >= 0 &&
                                                           levels->currentTMLevel < static_cast<int>(levels->levels.size()) &&
                                                           levels->levels[static_cast<size_t>(levels->currentTMLevel)])
    play.controls = tmControls(scene, *levels->levels[static_cast<size_t>(levels->currentTMLevel)]).size();
  LocomotiveController* loco = nullptr;
  for (LocomotiveController* l : scene.findAll<LocomotiveController>())
    if (l->gameObject().compareTag("Player")) loco = l;
  const double start = engine.time().time;
  const uint64_t frameLimit = sim.framesFor(timeout * 4.0);
  bool moving = false;
  PilotHands hands(sim);
  for (uint64_t n = 0; n < frameLimit && engine.time().time - start <= timeout; ++n) {
    std::string note;
    PilotOutcome outcome = pilot->look(hands, note);
    if (contains(note, "junction ")) ++play.junctions;
    if (contains(note, "doors open")) ++play.doors;
    if (contains(note, "uncoupled")) ++play.uncouplings;
    if (loco) {
      float speed = std::fabs(loco->currentSpeed());
      if (speed > 3.0f) moving = true;
      if (moving && speed < 0.05f) {
        moving = false;
        ++play.standstills;
      }
    }
    if (outcome != PilotOutcome::Playing) {
      play.won = outcome == PilotOutcome::Won;
      break;
    }
    hands.frame();
  }
  play.seconds = engine.time().time - start;
  if (tm)
    for (const TMPilot::Worked& w : tm->worked) play.taps.push_back({w.control, w.at - start});
  return play;
}

bool checkDecisions(const Json& step, std::string& error) {
  if (!onlyKeys(step, {"decisions"}, error)) return false;
  const Json& d = step["decisions"];
  if (!d.is_object() || !onlyKeys(d, {"seed", "timeout"}, error)) {
    if (error.empty()) error = "\"decisions\" takes {\"seed\": whole number, \"timeout\": seconds}";
    return false;
  }
  if (!d.contains("seed") || !isWholeIn(d["seed"], 0, INT64_MAX)) return refuse(error, "\"seed\" must be a whole number from 0");
  if (!d.contains("timeout") || !isStepSeconds(d["timeout"]) || d["timeout"].get<double>() <= 0)
    return refuse(error, "\"timeout\" must be a number of seconds above 0, at most 86400");
  return true;
}

void sortByMoment(std::vector<TMTap>& plan) {
  std::stable_sort(plan.begin(), plan.end(), [](const TMTap& a, const TMTap& b) { return a.at < b.at; });
}

bool runDecisions(Simulator& sim, const Json& step, std::string& error) {
  Scene* scene = sim.scene();
  if (!scene || (!scene->findOne<UIManager>(true) && !scene->findOne<UITMManager>(true)))
    return refuse(error, "decisions are measured on a driving or a TM level; this scene is neither");
  const bool driving = scene->findOne<UIManager>(true) != nullptr;
  const double timeout = step["decisions"]["timeout"].get<double>();
  const uint64_t seed = step["decisions"]["seed"].get<uint64_t>();
  PilotPlay base = playPilot(sim, seed, 0.0, true, timeout);
  if (!base.won) return refuse(error, "the autopilot does not win this level, so there is nothing to measure");

  OrderedJson line = OrderedJson::object();
  if (driving) {
    bool doorsNeeded = base.doors > 0 && !playPilot(sim, seed, 0.0, false, timeout).won;
    int fewest = base.junctions + base.uncouplings + base.standstills + (doorsNeeded ? base.doors : 0);
    double lo = 0.0, hi = kMostSlack;
    if (playPilot(sim, seed, hi, true, timeout).won) {
      lo = hi;
    } else {
      while (hi - lo > kLatenessStep) {
        double mid = 0.5 * (lo + hi);
        (playPilot(sim, seed, mid, true, timeout).won ? lo : hi) = mid;
      }
    }
    line = {{"mode", "driving"}, {"seconds", base.seconds}, {"fewest", fewest}, {"proven", false},
            {"junctions", base.junctions}, {"standstills", base.standstills}, {"uncouplings", base.uncouplings},
            {"doorsNeeded", doorsNeeded}, {"slack", lo}, {"slackCapped", lo >= kMostSlack}};
  } else {
    auto wins = [&](std::vector<TMTap> plan) {
      sortByMoment(plan);
      return playTMPlan(sim, seed, plan, timeout, 1e9).ending == TMEnding::Won;
    };
    std::vector<TMTap> plan = base.taps;
    if (!wins(plan)) {
      // A level whose play hangs on more than the moments of its taps (the first lesson's hints
      // wait for the player) cannot be thinned this way: say so, with the autopilot's count.
      line = {{"mode", "tm"}, {"seconds", base.seconds}, {"fewest", plan.size()}, {"replayed", false}};
      sim.trace().write("decisions", line);
      log("decisions: " + line.dump());
      return true;
    }
    for (size_t i = 0; i < plan.size();) {
      std::vector<TMTap> trial;
      for (size_t k = 0; k < plan.size(); ++k)
        if (k != i) trial.push_back(plan[k]);
      if (wins(trial)) plan = trial;
      else ++i;
    }
    // Two taps of one control may undo each other: leave both out.
    for (bool thinner = true; thinner;) {
      thinner = false;
      for (size_t i = 0; i < plan.size() && !thinner; ++i)
        for (size_t j = i + 1; j < plan.size() && !thinner; ++j) {
          if (plan[i].control != plan[j].control) continue;
          std::vector<TMTap> trial;
          for (size_t k = 0; k < plan.size(); ++k)
            if (k != i && k != j) trial.push_back(plan[k]);
          if (wins(trial)) {
            plan = trial;
            thinner = true;
          }
        }
    }
    // What is proven: nothing at all loses, and no single tap at any half second wins.
    size_t least = 0;
    if (!wins({})) {
      least = 1;
      bool single = false;
      for (size_t c = 0; c < base.controls && !single; ++c)
        for (double t = 0.0; t <= base.seconds && !single; t += kSingleTapEvery)
          if (wins({{c, t}})) {
            single = true;
            if (plan.size() > 1) plan = {{c, t}};
          }
      if (!single) least = 2;
    }
    least = std::min(least, plan.size());
    double slack = kMostSlack;
    for (size_t i = 0; i < plan.size(); ++i) {
      double delay = 0.0;
      while (delay < slack) {
        std::vector<TMTap> trial = plan;
        trial[i].at += delay + kDelayStep;
        if (!wins(trial)) break;
        delay += kDelayStep;
      }
      slack = std::min(slack, delay);
    }
    if (plan.empty()) slack = kMostSlack;
    line = {{"mode", "tm"}, {"seconds", base.seconds}, {"fewest", plan.size()}, {"replayed", true}, {"least", least},
            {"proven", least == plan.size()}, {"slack", slack}, {"slackCapped", slack >= kMostSlack}};
  }
  sim.trace().write("decisions", line);
  log("decisions: " + line.dump());
  return true;
}

}  // namespace

RAILHEAD_SIM_STEP(decisions, checkDecisions, runDecisions);

}  // namespace railhead
