// {"focus": false} sends the game to the background as a player switching apps would;
// {"focus": true} brings it back. Frames go on meanwhile, as the window's do.
#include <string>

#include "app/sim/SimStep.h"
#include "app/sim/Simulator.h"

namespace railhead {

namespace {

bool checkFocus(const Json& step, std::string& error) {
  if (!onlyKeys(step, {"focus"}, error)) return false;
  if (!step["focus"].is_boolean()) return refuse(error, "\"focus\" must be true or false");
  return true;
}

bool runFocus(Simulator& sim, const Json& step, std::string&) {
  sim.host().focusChanged(step["focus"].get<bool>());
  sim.noteTimeScale();
  return true;
}

}  // namespace

RAILHEAD_SIM_STEP(focus, checkFocus, runFocus);

}  // namespace railhead
