/*
 * Turns the "component" and optional "object" of a step into a class description, a component and
 * the object that carries it. With an object named, only that object is searched; otherwise the
 * whole scene is scanned and exactly one holder is accepted. The request must already have been
 * checked, since "component" is read as a string without a test.
 */
#include "app/sim/ComponentTarget.h"

namespace railhead {

bool ComponentTarget::find(Scene* live, const Json& request, ComponentTarget& out, std::string& error) {
  if (!live) {
    error = "no scene is live";
    return false;
  }
  Scene& scene = *live;
  std::string name = request.at("component").get<std::string>();
  out = {};
  out.info = Registry::instance().find(name);
  if (!out.info) {
    error = "unknown component '" + name + "'";
    return false;
  }
  if (request.contains("object")) {
    LoadContext ctx{scene, nullptr, nullptr, {}};
    if (!ctx.resolveObject(JsonValue(request["object"]).value(), out.object)) {
      error = ctx.error;
      return false;
    }
    out.component = out.object ? out.info->findOn(*out.object) : nullptr;
    if (!out.component) {
      error = "object '" + (out.object ? out.object->path() : std::string("null")) + "' has no " + name;
      return false;
    }
    return true;
  }
  std::string holders;
  int count = 0;
  // The scan goes on after the first match, so that two holders give "2 objects have a ..." with
  // both paths listed.
  for (auto& o : scene.objects()) {
    if (Component* c = out.info->findOn(*o)) {
      if (count++ == 0) {
        out.component = c;
        out.object = o.get();
      }
      holders += (holders.empty() ? "'" : ", '") + o->path() + "'";
    }
  }
  if (count == 0) {
    error = "no " + name + " in scene " + std::to_string(scene.buildIndex());
    return false;
  }
  if (count > 1) {
    error = std::to_string(count) + " objects have a " + name + " (" + holders + "): name the \"object\"";
    return false;
  }
  return true;
}

}  // namespace railhead
