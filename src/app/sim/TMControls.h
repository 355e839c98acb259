#pragma once
// The controls of a TM level as a player's finger finds them: its junctions (tapped), its
// levers (a button on the screen) and its signals (tapped), read from the level's objects.
// The autopilot and the plan runner both work them through these.
#include <string>
#include <vector>

namespace railhead {

class GameObject;
class PilotHands;
class Scene;

struct TMControl {
  enum Kind { Junction, Lever, Signal } kind;
  GameObject* object;  // what a finger taps (a junction or signal), or the lever
  GameObject* button;  // a lever's on-screen button
  int state = 0;       // a junction's or lever's open road, a signal's 0 green / 1 red
};

// Every control under `level`, in the order junctions, levers, signals.
std::vector<TMControl> tmControls(Scene& scene, GameObject& level);
// Whether a finger can work it now (a lever's button or the control itself shown).
bool tmControlReachable(const TMControl& c);
// One tap or press on it through `hands`, named in `note`; false when nothing of it can be
// worked (`note` says so for a control with nothing clear to tap; a hidden lever button is
// silent, as it is hidden only while a train covers its junction).
bool operateTMControl(Scene& scene, PilotHands& hands, const TMControl& c, std::string& note);

}  // namespace railhead
