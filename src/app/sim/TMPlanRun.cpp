/*
 * Replays the current level from a fresh, seeded load and steps it frame by frame until an ending
 * is reached. Each pass of the loop tests for an ending first, then works the taps that are due,
 * then looks for movement, and only then advances the game by a frame. The controls are looked up
 * again for each tap, while the followers and locomotives watched for movement are gathered once,
 * before the loop.
 */
#include "app/sim/TMPlanRun.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/sim/PilotHands.h"
#include "app/sim/Simulator.h"
#include "app/sim/TMControls.h"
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

constexpr double kStillFor = 6.0;      // nothing moving this long, with every train out: lost
constexpr double kTutorialWait = 6.0;  // the first lesson's trains appear after its hints

bool shown(GameObject* o) { return o && o->activeInHierarchy(); }

}  // namespace

const char* nameOf(TMEnding e) {
  switch (e) {
    case TMEnding::Won: return "won";
    case TMEnding::Lost: return "lost";
    case TMEnding::Stuck: return "stuck";
    case TMEnding::TimedOut: return "timeout";
  }
  return "";
}

TMRun playTMPlan(Simulator& sim, uint64_t seed, const std::vector<TMTap>& plan, double timeout, double workBy) {
  Engine& engine = sim.engine();
  const int buildIndex = sim.scene()->buildIndex();
  // The seed goes in before the load, so random numbers drawn while the scene loads already follow
  // it.
  engine.random().reseed(seed);
  engine.loadScene(buildIndex);
  sim.frame();
  Scene& scene = *sim.scene();
  auto* levels = scene.findOne<TMLevelsManager>(true);
  auto* flow = scene.findOne<UITMManager>(true);
  const int n = levels ? levels->currentTMLevel : -1;
  if (!flow || n < 0 || n >= static_cast<int>(levels->levels.size()) || !levels->levels[static_cast<size_t>(n)])
    return {TMEnding::Lost, 0.0};
  GameObject& level = *levels->levels[static_cast<size_t>(n)];
  std::vector<TMControl> controls = tmControls(scene, level);
  // Five trains spawned 4 seconds apart give 20, so a stall can't be called before 21 seconds;
  // shorter spawners leave the 6 seconds standing.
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
    if (shown(flow->completePanel)) return {TMEnding::Won, t};
    if (shown(flow->gameOverPanel) || levels->explosionOccured) return {TMEnding::Lost, t};
    if (t > timeout) return {TMEnding::TimedOut, t};
    // Taps go strictly in list order: one whose moment is still to come holds back those behind
    // it, and busy hands leave a due tap for a later frame.
    while (next < plan.size() && !hands.busy() && t >= plan[next].at && t < workBy) {
      std::string note;
      const TMTap& tap = plan[next++];
      // Read afresh: what a finger can reach changes as the trains move.
      controls = tmControls(scene, level);
      // The tap is already used up here, so one whose control is out of reach is dropped, not
      // tried again.
      if (tap.control < controls.size() && tmControlReachable(controls[tap.control]))
        operateTMControl(scene, hands, controls[tap.control], note);
    }
    bool moving = false;
    for (PathFollower* f : cars) moving = moving || (shown(&f->gameObject()) && f->isFollowing() && f->followSpeed() > 0.0f);
    for (LocomotiveController* l : locos) moving = moving || (shown(&l->gameObject()) && std::fabs(l->currentSpeed()) > 0.1f);
    if (moving) lastMoved = t;
    // lastMoved starts at zero, so a level where nothing ever moves ends as soon as the first
    // condition holds.
    if (t > released + 1.0 && t - lastMoved > kStillFor) return {TMEnding::Stuck, t};
    hands.frame();
  }
}

}  // namespace railhead
