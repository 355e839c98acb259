#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace railhead {

class DoorsController;
class DriverDashboard;
class LocomotiveController;
class button;

// Which of the driving controls are on screen now, so that the train and the line ahead stay
// in sight. What a driver needs all the time stays (the throttle, the brake, the horn, pause and
// the cab panel's own button); the rest comes when it matters:
//  - the junction buttons while a junction lies ahead (the dashboard's read-out knows);
//  - fast-forward on a long clear run: moving, no junction ahead, the next stop `longRun`
//    metres off or more (and always while it is held, so the finger that holds it lets go of it);
//  - the door buttons while the train stands at a platform or a door is open;
//  - the cab panel, with every other switch, when the driver opens it (ToggleCabPanel); the
//    level's objective card, which stands where the panel's switches come, goes away for good.
// A tutorial highlight that points at a control brings it: a junction hint the junction
// buttons, a hint at a switch in the cab panel the panel. Hiding a control never changes what it
// does: every button keeps its bindings and plays as before once shown.
class DrivingHud final : public Component {
 public:
  DriverDashboard* dashboard = nullptr;
  std::vector<GameObject*> junctionButtons;
  button* fastForward = nullptr;
  std::vector<GameObject*> doorButtons;
  GameObject* cabPanel = nullptr;
  GameObject* objective = nullptr;
  std::vector<GameObject*> junctionHints;
  std::vector<GameObject*> cabHints;
  float longRun = 400.0f;
  bool cabPanelOpen = false;

  void ToggleCabPanel();

  void onStart() override;
  void update() override;

 private:
  LocomotiveController* locomotive_ = nullptr;
  DoorsController* doors_ = nullptr;
};

}  // namespace railhead
