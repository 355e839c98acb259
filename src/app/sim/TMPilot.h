#pragma once
// Plays the current TM level with the player's controls only: taps on junctions and signals
// and presses of the lever buttons. A few times a second it looks ahead: for every setting of
// the controls it can reach, it runs the level's trains forward along their splines and rails
// (junction triggers, red signals' zones, stations, trains still to be released) and keeps the
// setting under which no two trains meet, holding as few trains as it can, and changing as few
// controls as it must. It reads all of that from the scene.
#include <map>
#include <vector>

#include "app/sim/Pilot.h"
#include "app/sim/TMControls.h"
#include "platform/base/Math.h"

namespace railhead {

class GameObject;
class Spline;
class TrackPiece;

class TMPilot final : public Pilot {
 public:
  explicit TMPilot(Scene& scene);
  PilotOutcome look(PilotHands& hands, std::string& note) override;

  using Control = TMControl;

  // Seconds a decision waits before the pilot carries it out (the decision search plays the
  // level with its decisions late, to see how late they may come).
  double lateness = 0.0;
  // Every control the pilot worked: its index among the level's controls and the game time.
  struct Worked {
    size_t control;
    double at;
  };
  std::vector<Worked> worked;

 private:
  double now() const;
  // How bad the level goes over the next seconds under `states` (one per control): lower is better.
  float cost(const std::vector<int>& states) const;

  Scene& scene_;
  GameObject* level_ = nullptr;
  std::vector<Control> controls_;
  std::map<GameObject*, double> firstSeen_;  // train roots: when each was first shown
  double nextLook_ = 0.0;
  std::vector<int> plan_;
  std::map<size_t, double> wantedSince_;  // controls the pilot wants changed: since when
};

}  // namespace railhead
