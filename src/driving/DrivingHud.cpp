/*
 * Decides each frame which driving controls are shown, from the dashboard's distances, the door
 * flags, the cab panel switch and the hints on show. It keeps no record of what was shown before,
 * so each update derives the whole set afresh; opening the panel and starting the level call
 * update directly to apply it at once.
 */
#include "driving/DrivingHud.h"

#include <algorithm>

#include "driving/DriverDashboard.h"
#include "driving/button.h"
#include "platform/rail/DoorsController.h"
#include "platform/rail/LocomotiveController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLists.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

namespace {

// Tests each hint's own active flag; null entries count as not shown.
bool anyShown(const std::vector<GameObject*>& objects) {
  return std::any_of(objects.begin(), objects.end(), [](GameObject* o) { return o && o->activeSelf(); });
}

constexpr float kMoving = 5.0f;  // km/h forward: a run, not a start or a stop

}  // namespace

void DrivingHud::ToggleCabPanel() {
  cabPanelOpen = !cabPanelOpen;
  update();
}

void DrivingHud::onStart() {
  for (LocomotiveController* l : scene().findAll<LocomotiveController>())
    if (l->gameObject().compareTag("Player")) {
      locomotive_ = l;
      doors_ = l->get<DoorsController>();
    }
  update();
}

void DrivingHud::update() {
  bool cab = cabPanelOpen || anyShown(cabHints);
  setShown(cabPanel, cab);
  // Only ever hides the card; closing the panel does not bring it back.
  if (cab) setShown(objective, false);
  bool junctionAhead = (dashboard && dashboard->junctionMetres >= 0.0f) || anyShown(junctionHints);
  setAllShown(junctionButtons, junctionAhead);
  bool doorOpen = doors_ && (doors_->leftCabDoorOpen || doors_->rightCabDoorOpen);
  setAllShown(doorButtons, cab || doorOpen || (dashboard && dashboard->standingAtPlatform));
  if (fastForward) {
    // The speed keeps its sign here, so reversing is not a run.
    bool moving = locomotive_ && locomotive_->currentSpeed() > kMoving;
    // Zero means the train is at its stop, while a negative distance means no stop along this line
    // and counts as clear. With longRun at 400, 399 m hides the button and 400 m shows it.
    bool longClearRun = moving && dashboard && !junctionAhead && !cab && dashboard->stopMetres != 0.0f &&
                        (dashboard->stopMetres < 0.0f || dashboard->stopMetres >= longRun) &&
                        !dashboard->standingAtPlatform;
    setShown(&fastForward->gameObject(), longClearRun || fastForward->isPressed);
  }
}

RAILHEAD_COMPONENT(DrivingHud) {
  c.field("dashboard", &DrivingHud::dashboard)
      .field("junctionButtons", &DrivingHud::junctionButtons)
      .field("fastForward", &DrivingHud::fastForward)
      .field("doorButtons", &DrivingHud::doorButtons)
      .field("cabPanel", &DrivingHud::cabPanel)
      .field("objective", &DrivingHud::objective)
      .field("junctionHints", &DrivingHud::junctionHints)
      .field("cabHints", &DrivingHud::cabHints)
      .field("longRun", &DrivingHud::longRun)
      .field("cabPanelOpen", &DrivingHud::cabPanelOpen)
      .op("ToggleCabPanel", &DrivingHud::ToggleCabPanel);
}

}  // namespace railhead
