#pragma once
// What the autopilot step asks of a mode's pilot: look at the level as it stands, queue the
// player's gestures it wants (through the hands) and say how the level stands.
#include <memory>
#include <string>

namespace railhead {

class PilotHands;
class Scene;

enum class PilotOutcome { Playing, Won, Lost };

class Pilot {
 public:
  virtual ~Pilot() = default;
  // Called before every frame. `note` receives a line for the trace when the pilot has
  // something to report (a decision, why it gave up).
  virtual PilotOutcome look(PilotHands& hands, std::string& note) = 0;
};

// The pilot for the mode of the live scene: driving (a UIManager), TM (a UITMManager), or none.
std::unique_ptr<Pilot> pilotFor(Scene& scene);

}  // namespace railhead
