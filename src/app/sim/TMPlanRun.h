#pragma once
// A TM level played again from a fresh load of its scene under a fixed plan: each tap works one
// of the level's controls at a set moment, and nothing else touches it. The static-plan checker
// and the decision search both play their plans through it.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace railhead {

class Simulator;

struct TMTap {
  size_t control;  // index into the level's controls (tmControls)
  double at;       // seconds after the load
};

enum class TMEnding { Won, Lost, Stuck, TimedOut };
const char* nameOf(TMEnding e);

struct TMRun {
  TMEnding ending;
  double seconds;
};

// Loads the live TM scene anew with `seed` and plays it: each tap, in order, once its moment has
// come and the hands are free, dropping those still waiting `workBy` seconds after the load.
// Ends at a win, a loss, a stall (nothing moving for a while once every train is out) or
// `timeout`.
TMRun playTMPlan(Simulator& sim, uint64_t seed, const std::vector<TMTap>& plan, double timeout, double workBy);

}  // namespace railhead
