/*
 * Lists a TM level's junctions, levers and signals as plain records and works one of them by a tap
 * or a press. The records are a snapshot with unowned pointers into the scene: state does not
 * follow later changes, so callers list again.
 */
#include "app/sim/TMControls.h"

#include <optional>

#include "app/sim/PilotHands.h"
#include "app/sim/TapReach.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "tm/SplineChanger.h"
#include "tm/TrackChangerTM.h"
#include "tm/TrainSignal.h"

namespace railhead {

namespace {
bool shown(GameObject* o) { return o && o->activeInHierarchy(); }
}  // namespace

std::vector<TMControl> tmControls(Scene& scene, GameObject& level) {
  std::vector<TMControl> controls;
  for (auto* j : level.getAllInChildren<TrackChangerTM>(true))
    controls.push_back({TMControl::Junction, &j->gameObject(), nullptr, shown(j->track2GuideCollider) ? 1 : 0});
  std::vector<Button*> buttons = scene.findAll<Button>(true);
  for (auto* lever : level.getAllInChildren<SplineChanger>(true)) {
    GameObject* button = nullptr;
    // A lever and its button are tied only by this text, the description of the button's click
    // action. Without a match button stays null and the lever counts as unreachable.
    std::string binding = lever->gameObject().path() + ":SplineChanger.ToggleSpline";
    for (Button* b : buttons)
      for (const Action& a : b->onClick)
        if (a.description() == binding) button = &b->gameObject();
    controls.push_back({TMControl::Lever, &lever->gameObject(), button, shown(lever->green1) ? 1 : 0});
  }
  // isOn means green, so it is turned round to give 0 for green and 1 for red.
  for (auto* s : level.getAllInChildren<TrainSignal>(true))
    controls.push_back({TMControl::Signal, &s->gameObject(), nullptr, s->isOn ? 0 : 1});
  return controls;
}

bool tmControlReachable(const TMControl& c) { return c.kind == TMControl::Lever ? shown(c.button) : shown(c.object); }

bool operateTMControl(Scene& scene, PilotHands& hands, const TMControl& c, std::string& note) {
  if (c.kind == TMControl::Lever) {
    if (!c.button || !hands.press(*c.button)) return false;
    note = "lever " + c.object->path();
    return true;
  }
  // The point is looked up at each tap; without one no gesture is made.
  if (std::optional<Vec2> at = tapPointOn(scene, *c.object)) {
    note = (c.kind == TMControl::Signal ? "signal " : "junction ") + c.object->path();
    hands.tap(*at);
    return true;
  }
  note = "nothing of " + c.object->path() + " is clear to tap";
  return false;
}

}  // namespace railhead
