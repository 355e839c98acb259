// {"inView": {}} checks that a player sees and can tap every control of the world shown now:
// each object with a tap handler (a junction, a signal) must offer a point on screen, clear of
// the widgets, where a tap reaches it (TapReach.h). The run fails naming every one that does not.
#include <string>

#include "app/sim/SimStep.h"
#include "app/sim/Simulator.h"
#include "app/sim/TapReach.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace railhead {

namespace {

bool checkInView(const Json& step, std::string& error) {
  if (!onlyKeys(step, {"inView"}, error)) return false;
  if (!step["inView"].is_object() || !step["inView"].empty()) return refuse(error, "\"inView\" takes {}");
  return true;
}

bool runInView(Simulator& sim, const Json&, std::string& error) {
  Scene* scene = sim.scene();
  if (!scene) return refuse(error, "no scene is live");
  std::string missing;
  int controls = 0;
  for (const auto& object : scene->objects()) {
    if (!object->activeInHierarchy()) continue;
    bool tappable = false;
    for (const auto& c : object->components()) tappable = tappable || (c->enabled() && (c->hooks() & HookTap));
    if (!tappable) continue;
    ++controls;
    if (!tapPointOn(*scene, *object)) missing += "\n  " + object->path();
  }
  if (missing.empty()) return true;
  Vec2 size = sim.host().input.screenSize();
  return refuse(error, "out of view or covered at " + std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)) +
                           " (of " + std::to_string(controls) + " controls):" + missing);
}

}  // namespace

RAILHEAD_SIM_STEP(inView, checkInView, runInView);

}  // namespace railhead
