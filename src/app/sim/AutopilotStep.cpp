// {"autopilot": {"timeout": S}}: plays the current level of the live scene to its completion
// with the player's own gestures (see DrivingPilot and TMPilot), and fails when the level is
// lost or not won within S seconds of game time.
#include <cmath>
#include <memory>
#include <string>

#include "app/sim/DrivingPilot.h"
#include "app/sim/PilotHands.h"
#include "app/sim/SimStep.h"
#include "app/sim/Simulator.h"
#include "app/sim/TMPilot.h"
#include "driving/UIManager.h"
#include "platform/scene/Engine.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "tm/UITMManager.h"

namespace railhead {

// Plays whichever level is live by handing it to a pilot and stepping the game until that pilot
// reports an outcome. The script's step is checked for shape first; the run then picks a pilot by
// the UI manager found in the scene, inactive objects included, and alternates one look at the
// game with one frame played through the hands. A win ends the step well; a loss, a changed scene
// or spent time ends it with a reason.
std::unique_ptr<Pilot> pilotFor(Scene& scene) {
  if (scene.findOne<UIManager>(true)) return std::make_unique<DrivingPilot>(scene);
  if (scene.findOne<UITMManager>(true)) return std::make_unique<TMPilot>(scene);
  return nullptr;
}

namespace {

bool checkAutopilot(const Json& step, std::string& error) {
  if (!onlyKeys(step, {"autopilot"}, error)) return false;
  const Json& a = step["autopilot"];
  if (!a.is_object() || !onlyKeys(a, {"timeout"}, error)) {
    // An unknown key has already left its own message, which is kept; this one covers a value that
    // is not an object.
    if (error.empty()) error = "\"autopilot\" takes {\"timeout\": seconds}";
    return false;
  }
  if (!a.contains("timeout") || !isStepSeconds(a["timeout"]) || a["timeout"].get<double>() <= 0)
    return refuse(error, "\"timeout\" must be a number of seconds above 0, at most 86400");
  return true;
}

bool runAutopilot(Simulator& sim, const Json& step, std::string& error) {
  Scene* scene = sim.scene();
  if (!scene) return refuse(error, "no scene is live");
  std::unique_ptr<Pilot> pilot = pilotFor(*scene);
  if (!pilot) return refuse(error, "the autopilot plays driving and TM levels; this scene is neither");
  const double timeout = step["autopilot"]["timeout"].get<double>();
  const double start = sim.engine().time().time;
  // Game time can stand still, so frames are counted too: a timeout of 60 allows the frames of 240
  // seconds.
  const uint64_t frameLimit = sim.framesFor(timeout * 4.0);  // a paused game still ends
  PilotHands hands(sim);
  for (uint64_t n = 0; n < frameLimit; ++n) {
    // Tested before each look because the pilot was built for this scene.
    if (sim.scene() != scene) return refuse(error, "the scene changed under the autopilot");
    std::string note;
    PilotOutcome outcome = pilot->look(hands, note);
    if (!note.empty()) log("autopilot: " + note);
    if (outcome == PilotOutcome::Won) {
      log("autopilot: level won after " + std::to_string(static_cast<int>(std::lround(sim.engine().time().time - start))) + " s");
      return true;
    }
    if (outcome == PilotOutcome::Lost) return refuse(error, "the autopilot lost the level");
    // Comes after the outcome, so a win seen on the very look that passes the limit still counts.
    if (sim.engine().time().time - start > timeout) break;
    hands.frame();
  }
  return refuse(error, "the autopilot did not finish the level within " + std::to_string(static_cast<int>(timeout)) + " s");
}

}  // namespace

RAILHEAD_SIM_STEP(autopilot, checkAutopilot, runAutopilot);

}  // namespace railhead
