// {"say": {"object": path, "key": K, "args"?: {"name": "value", ...}}} writes a label as the game
// writes it, from the text table in the run's language: what a layout script puts on screen to
// check the longest thing a label may say (the German or Spanish words, not the English ones).
// What the game writes every frame holds only until the next frame, as with "set".
#include <string>
#include <utility>
#include <vector>

#include "app/sim/SimStep.h"
#include "app/sim/Simulator.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "state/GameTexts.h"

namespace railhead {

namespace {

bool checkSay(const Json& step, std::string& error) {
  if (!onlyKeys(step, {"say"}, error)) return false;
  const Json& say = step["say"];
  if (!say.is_object()) return refuse(error, "expected an object such as {\"object\": \"Canvas/Label\", \"key\": \"hud.horn\"}");
  if (!onlyKeys(say, {"object", "key", "args"}, error)) return false;
  if (!say.contains("object") || !say["object"].is_string()) return refuse(error, "\"object\" must be an object path");
  if (!say.contains("key") || !say["key"].is_string()) return refuse(error, "\"key\" must name a text of the table");
  if (say.contains("args")) {
    bool ok = say["args"].is_object();
    for (auto it = say["args"].begin(); ok && it != say["args"].end(); ++it) ok = it.value().is_string();
    if (!ok) return refuse(error, "\"args\" must map placeholder names to texts");
  }
  return true;
}

bool runSay(Simulator& sim, const Json& step, std::string& error) {
  const Json& say = step["say"];
  Scene* scene = sim.scene();
  if (!scene) return refuse(error, "no scene is live");
  std::string path = say["object"].get<std::string>();
  GameObject* object = scene->find(path);
  if (!object) return refuse(error, "no object '" + path + "'");
  auto* label = object->get<Text>();
  if (!label) return refuse(error, path + " has no Text");
  std::vector<std::pair<std::string, std::string>> args;
  if (say.contains("args"))
    for (auto it = say["args"].begin(); it != say["args"].end(); ++it) args.emplace_back(it.key(), it.value().get<std::string>());
  std::string key = say["key"].get<std::string>();
  const TextTable& texts = gameTexts(scene->engine());
  if (texts.text(key) == key) return refuse(error, "the text table has no \"" + key + "\"");
  label->text = texts.formatWith(key, args);
  return true;
}

}  // namespace

RAILHEAD_SIM_STEP(say, checkSay, runSay);

}  // namespace railhead
