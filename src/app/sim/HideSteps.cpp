// {"hide": ["Canvas", ...]} hides objects by path, for pictures of the world alone (the menu's
// level previews are drawn this way). The game is not told: what the hidden objects did stops.
#include <string>

#include "app/sim/SimStep.h"
#include "app/sim/Simulator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace railhead {

namespace {

bool checkHide(const Json& step, std::string& error) {
  if (!onlyKeys(step, {"hide"}, error)) return false;
  bool ok = step["hide"].is_array() && !step["hide"].empty();
  for (const Json& p : step["hide"]) ok = ok && p.is_string();
  if (!ok) return refuse(error, "\"hide\" must be a list of object paths");
  return true;
}

bool runHide(Simulator& sim, const Json& step, std::string& error) {
  Scene* scene = sim.scene();
  if (!scene) return refuse(error, "no scene is live");
  for (const Json& p : step["hide"]) {
    GameObject* object = scene->find(p.get<std::string>());
    if (!object) return refuse(error, "no object '" + p.get<std::string>() + "'");
    object->setActive(false);
  }
  return true;
}

}  // namespace

RAILHEAD_SIM_STEP(hide, checkHide, runHide);

}  // namespace railhead
