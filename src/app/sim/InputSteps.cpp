// Steps that play the player's hands: {"press": "Canvas/PauseButton"}, {"slider": 0.5},
// {"key": "space", "for": 1.0}, {"tap": [x, y]}, {"tap": {"object": "Levels/Level0/..."}}
// (the centre of the object's collider as the main camera shows it), {"drag": {"from": [x, y], "to": [x, y],
// "seconds": 0.5}}, {"pinch": {"center": [x, y], "from": 100, "to": 200, "seconds": 0.5}} and
// {"wheel": 0.1}. Points are screen pixels from the bottom-left corner. Each step runs the
// frames its gesture lasts, its last frame lifting every finger and key.
#include "app/sim/InputSteps.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/sim/SimStep.h"
#include "app/sim/Simulator.h"
#include "platform/base/Callable.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/input/KnownKeys.h"
#include "platform/media/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ThrottleSlider.h"
#include "platform/ui/UiSystem.h"

namespace railhead {

namespace {

// Screens are far smaller than this; past it a float coordinate stops being a place.
constexpr double kMaxCoordinate = 1e6;
// A drag or a pinch is built frame by frame before it plays: ten minutes of one is plenty.
constexpr double kMaxGestureSeconds = 600.0;

bool isPoint(const Json& j) {
  return j.is_array() && j.size() == 2 && isNumberWithin(j[0], kMaxCoordinate) && isNumberWithin(j[1], kMaxCoordinate);
}
Vec2 pointOf(const Json& j) { return Vec2(j[0].get<float>(), j[1].get<float>()); }
bool isGestureSeconds(const Json& j) { return isStepSeconds(j) && j.get<double>() <= kMaxGestureSeconds; }
bool isSeparation(const Json& j) { return isNumberWithin(j, kMaxCoordinate) && j.get<double>() >= 0; }
// Whether `object` is `outer` or lies inside it.
bool isWithin(const GameObject* object, const GameObject* outer) {
  for (const GameObject* o = object; o; o = o->parent())
    if (o == outer) return true;
  return false;
}

// Plays a gesture from the idle device, a frame for each of its reports.
void playGesture(Simulator& sim, const Callable<void(InputScript&)>& gesture) {
  InputScript script = idleScript(sim);
  gesture(script);
  while (!script.done()) {
    sim.host().setInputFeed(script.next());
    sim.frame();
  }
}

bool checkPress(const Json& step, std::string& error) {
  if (!onlyKeys(step, {"press"}, error)) return false;
  if (!step["press"].is_string()) return refuse(error, "\"press\" must be an object path such as \"Canvas/Pause\"");
  return true;
}
bool runPress(Simulator& sim, const Json& step, std::string& error) {
  std::string path = step["press"].get<std::string>();
  Scene* scene = sim.scene();
  GameObject* object = scene ? scene->find(path) : nullptr;
  if (!object) return refuse(error, "no object '" + path + "'");
  if (!object->activeInHierarchy()) return refuse(error, "'" + path + "' is not active in the scene");
  auto* rect = object->get<RectTransform>();
  if (!rect) return refuse(error, "'" + path + "' is not a user-interface element");
  Vec2 at = rect->screenRect().center();
  // A press that something else takes (a panel, a padlock) is what a player would get too;
  // the trace says so.
  GameObject* target = UiSystem::pressTarget(*scene, at);
  if (!target || (!isWithin(object, target) && !isWithin(target, object))) {
    GameObject* hit = UiSystem::raycast(*scene, at);
    log("press on " + path + " lands on " + (hit ? hit->path() : std::string("nothing")));
  }
  playGesture(sim, [&](InputScript& script) { script.tap(at); });
  return true;
}
RAILHEAD_SIM_STEP(press, checkPress, runPress);

bool checkSlider(const Json& step, std::string& error) {
  if (!onlyKeys(step, {"slider"}, error)) return false;
  const Json& v = step["slider"];
  if (!v.is_number() || std::fabs(v.get<double>()) > 1.0)
    return refuse(error, "\"slider\" must be a number from -1 to 1");
  return true;
}
bool runSlider(Simulator& sim, const Json& step, std::string& error) {
  Scene* scene = sim.scene();
  ThrottleSlider* slider = scene ? scene->findOne<ThrottleSlider>() : nullptr;
  if (!slider) return refuse(error, "no throttle slider is active in the scene");
  float wanted = step["slider"].get<float>();
  Vec2 expected = ThrottleSlider::valueForOffset(Vec2(0.0f, wanted), 1.0f, slider->deadZone, slider->axis);
  // The finger lands on the base's centre, pushes to the value and lifts: the value stays.
  playGesture(sim, [&](InputScript& script) {
    script.drag(slider->screenPointFor(0.0f), slider->screenPointFor(wanted), 0.0f);
  });
  if (std::fabs(slider->vertical() - expected.y) > 1e-3f)
    return refuse(error, "the slider reads " + std::to_string(slider->vertical()) + " after the drag, not " +
                             std::to_string(expected.y) + " (is something drawn over it?)");
  return true;
}
RAILHEAD_SIM_STEP(slider, checkSlider, runSlider);

bool checkKey(const Json& step, std::string& error) {
  if (!onlyKeys(step, {"key", "for"}, error)) return false;
  if (!step["key"].is_string() || step["key"].get<std::string>().empty())
    return refuse(error, "\"key\" must name a key such as \"space\" or \"f9\"");
  if (!isKnownKey(step["key"].get<std::string>()))
    return refuse(error, "\"key\": no keyboard has a key named " + step["key"].dump());
  if (step.contains("for") && !isStepSeconds(step["for"]))
    return refuse(error, "\"for\" must be a number of seconds from 0 to 86400");
  return true;
}
bool runKey(Simulator& sim, const Json& step, std::string&) {
  // A hold is one report repeated, played as it goes: a long hold costs no memory up front.
  InputFeed idle = idleScript(sim).base;
  InputFeed held = idle;
  held.keysDown.push_back(step["key"].get<std::string>());
  float seconds = step.value("for", 0.0f);
  long frames = seconds > 0.0f ? std::max(1L, std::lround(seconds / static_cast<float>(sim.frameTime()))) : 1;
  for (long i = 0; i < frames; ++i) {
    sim.host().setInputFeed(held);
    sim.frame();
  }
  sim.host().setInputFeed(idle);
  sim.frame();
  return true;
}
RAILHEAD_SIM_STEP(key, checkKey, runKey);

bool checkTap(const Json& step, std::string& error) {
  if (!onlyKeys(step, {"tap"}, error)) return false;
  const Json& tap = step["tap"];
  if (tap.is_object()) {
    if (!onlyKeys(tap, {"object"}, error)) return false;
    if (!tap.contains("object") || !tap["object"].is_string())
      return refuse(error, "\"object\" must be an object path such as \"Levels/Level0/Junctions/West/Lever\"");
    return true;
  }
  if (!isPoint(tap)) return refuse(error, "\"tap\" must be a screen point [x, y] or {\"object\": path}");
  return true;
}
// Where a finger taps `path`: the centre of its collider through the main camera. A tap that
// lands on something else (a widget over it, another object in front) is what a player would
// get too; the trace says so.
bool screenPointOf(Simulator& sim, const std::string& path, Vec2& at, std::string& error) {
  Scene* scene = sim.scene();
  GameObject* object = scene ? scene->find(path) : nullptr;
  if (!object) return refuse(error, "no object '" + path + "'");
  if (!object->activeInHierarchy()) return refuse(error, "'" + path + "' is not active in the scene");
  auto* collider = object->get<Collider>();
  if (!collider || !collider->enabled()) return refuse(error, "'" + path + "' has no collider to tap");
  Camera* camera = Camera::main(*scene);
  if (!camera) return refuse(error, "no main camera shows '" + path + "'");
  Vec3 screen = camera->worldToScreenPoint(collider->bounds().center());
  Vec2 size = camera->screenSize();
  if (screen.z <= 0.0f || screen.x < 0.0f || screen.y < 0.0f || screen.x > size.x || screen.y > size.y)
    return refuse(error, "'" + path + "' is off the screen");
  at = Vec2(screen.x, screen.y);
  std::string landsOn;
  if (GameObject* widget = UiSystem::raycast(*scene, at)) {
    landsOn = widget->path();
  } else if (auto* physics = scene->engine().system<PhysicsWorld>()) {
    RaycastHit hit;
    if (!physics->raycast(camera->screenPointToRay(at), hit))
      landsOn = "nothing";
    else if (&hit.collider->gameObject() != object)
      landsOn = hit.collider->gameObject().path();
  }
  if (!landsOn.empty()) log("tap on " + path + " lands on " + landsOn);
  return true;
}
bool runTap(Simulator& sim, const Json& step, std::string& error) {
  const Json& tap = step["tap"];
  Vec2 at;
  if (tap.is_object()) {
    if (!screenPointOf(sim, tap["object"].get<std::string>(), at, error)) return false;
  } else {
    at = pointOf(tap);
  }
  playGesture(sim, [&](InputScript& script) { script.tap(at); });
  return true;
}
RAILHEAD_SIM_STEP(tap, checkTap, runTap);

bool checkDrag(const Json& step, std::string& error) {
  if (!onlyKeys(step, {"drag"}, error)) return false;
  const Json& d = step["drag"];
  if (!d.is_object() || !onlyKeys(d, {"from", "to", "seconds"}, error)) {
    if (error.empty()) error = "\"drag\" takes {\"from\": [x, y], \"to\": [x, y], \"seconds\": s}";
    return false;
  }
  if (!d.contains("from") || !isPoint(d["from"])) return refuse(error, "\"from\" must be a screen point [x, y]");
  if (!d.contains("to") || !isPoint(d["to"])) return refuse(error, "\"to\" must be a screen point [x, y]");
  if (d.contains("seconds") && !isGestureSeconds(d["seconds"]))
    return refuse(error, "\"seconds\" must be a number from 0 to 600");
  return true;
}
bool runDrag(Simulator& sim, const Json& step, std::string&) {
  const Json& d = step["drag"];
  playGesture(sim, [&](InputScript& script) {
    script.drag(pointOf(d["from"]), pointOf(d["to"]), d.value("seconds", 0.0f));
  });
  return true;
}
RAILHEAD_SIM_STEP(drag, checkDrag, runDrag);

bool checkPinch(const Json& step, std::string& error) {
  if (!onlyKeys(step, {"pinch"}, error)) return false;
  const Json& p = step["pinch"];
  if (!p.is_object() || !onlyKeys(p, {"center", "from", "to", "seconds"}, error)) {
    if (error.empty()) error = "\"pinch\" takes {\"center\": [x, y], \"from\": px, \"to\": px, \"seconds\": s}";
    return false;
  }
  if (!p.contains("center") || !isPoint(p["center"])) return refuse(error, "\"center\" must be a screen point [x, y]");
  for (const char* k : {"from", "to"})
    if (!p.contains(k) || !isSeparation(p[k]))
      return refuse(error, std::string("\"") + k + "\" must be a finger separation in pixels >= 0");
  if (p.contains("seconds") && !isGestureSeconds(p["seconds"]))
    return refuse(error, "\"seconds\" must be a number from 0 to 600");
  return true;
}
bool runPinch(Simulator& sim, const Json& step, std::string&) {
  const Json& p = step["pinch"];
  playGesture(sim, [&](InputScript& script) {
    script.pinch(pointOf(p["center"]), p["from"].get<float>(), p["to"].get<float>(), p.value("seconds", 0.0f));
  });
  return true;
}
RAILHEAD_SIM_STEP(pinch, checkPinch, runPinch);

bool checkWheel(const Json& step, std::string& error) {
  if (!onlyKeys(step, {"wheel"}, error)) return false;
  if (!isNumberWithin(step["wheel"], 1000.0))
    return refuse(error, "\"wheel\" must be a number from -1000 to 1000 (one notch is 0.1)");
  return true;
}
bool runWheel(Simulator& sim, const Json& step, std::string&) {
  playGesture(sim, [&](InputScript& script) { script.wheel(step["wheel"].get<float>()); });
  return true;
}
RAILHEAD_SIM_STEP(wheel, checkWheel, runWheel);

// "screen": [width, height], [width, height, scale] or {"size": [w, h], "scale": s,
// "safeArea": [left, bottom, right, top]}: pixels, device pixels per dp, and how far the
// notches and rounded corners reach in from each edge in dp.
bool checkScreen(const Json& value, std::string& error) {
  const char* form = "must be [width, height], [width, height, scale] or {\"size\": [w, h], \"scale\": s, \"safeArea\": [l, b, r, t]}";
  // Pictures of the screen are drawn at its size: one past any device's is a mistake.
  auto positive = [](const Json& j, double least) { return isNumberWithin(j, 16384.0) && j.get<double>() >= least; };
  if (value.is_array()) {
    if ((value.size() != 2 && value.size() != 3) || !positive(value[0], 1) || !positive(value[1], 1) ||
        (value.size() == 3 && !positive(value[2], 0.25)))
      return refuse(error, std::string(form) + ", sizes at least 1 pixel, scale at least 0.25");
    return true;
  }
  if (!value.is_object() || !onlyKeys(value, {"size", "scale", "safeArea"}, error)) {
    if (error.empty()) error = form;
    return false;
  }
  if (!value.contains("size") || !isPoint(value["size"]) || !positive(value["size"][0], 1) || !positive(value["size"][1], 1))
    return refuse(error, "\"size\" must be [width, height] in pixels, each at least 1");
  if (value.contains("scale") && !positive(value["scale"], 0.25)) return refuse(error, "\"scale\" must be a number >= 0.25");
  if (value.contains("safeArea")) {
    const Json& a = value["safeArea"];
    bool ok = a.is_array() && a.size() == 4;
    for (size_t i = 0; ok && i < 4; ++i) ok = positive(a[i], 0);
    if (!ok) return refuse(error, "\"safeArea\" must be [left, bottom, right, top] in dp, each >= 0");
  }
  return true;
}
RAILHEAD_SIM_SETTING(screen, checkScreen);

bool checkTouch(const Json& value, std::string& error) {
  if (!value.is_boolean()) return refuse(error, "must be true or false");
  return true;
}
RAILHEAD_SIM_SETTING(touch, checkTouch);

}  // namespace

InputScript idleScript(Simulator& sim) {
  InputScript script(static_cast<float>(sim.frameTime()));
  InputFeed idle = sim.host().input.feed();
  idle.touches.clear();
  idle.mouseButtons = {};
  idle.keysDown.clear();
  idle.wheel = 0.0f;
  idle.typedText.clear();
  script.base = idle;
  return script;
}

void applyInputSettings(Simulator& sim) {
  InputFeed device;
  const Json& screen = sim.setting("screen");
  device.screenSize = Vec2(1280.0f, 720.0f);
  if (screen.is_array()) {
    device.screenSize = Vec2(screen[0].get<float>(), screen[1].get<float>());
    if (screen.size() == 3) device.screenScale = screen[2].get<float>();
  } else if (screen.is_object()) {
    device.screenSize = pointOf(screen["size"]);
    device.screenScale = screen.value("scale", 1.0f);
    if (screen.contains("safeArea")) {
      const Json& a = screen["safeArea"];
      float s = device.screenScale;
      device.safeInsets = SafeInsets{a[0].get<float>() * s, a[1].get<float>() * s, a[2].get<float>() * s, a[3].get<float>() * s};
    }
  }
  const Json& touch = sim.setting("touch");
  device.touchSupported = touch.is_null() ? true : touch.get<bool>();
  sim.host().input.setFeed(device);
  sim.host().input.advance();  // scenes that lay out before their first frame see this screen
}

}  // namespace railhead
