#include "platform/scenefile/Action.h"

namespace railhead {

Action bindAction(GameObject& object, std::string_view component, std::string_view method, const Json& args,
                  LoadContext& ctx) {
  const ClassInfo* info = Registry::instance().find(component);
  if (!info) {
    ctx.error = "unknown component '" + std::string(component) + "'";
    return {};
  }
  Component* target = info->findOn(object);
  if (!target) {
    ctx.error = "object '" + object.path() + "' has no " + std::string(component);
    return {};
  }
  const OpInfo* op = info->op(method);
  if (!op) {
    ctx.error = std::string(component) + " has no operation '" + std::string(method) + "'";
    return {};
  }
  auto call = op->bind(*target, args, ctx);
  if (!call) return {};
  return Action(std::move(call), object.path() + ":" + std::string(component) + "." + std::string(method));
}

bool FieldCodec<Action>::read(const Json& j, Action& out, LoadContext& ctx) {
  if (j.is_null()) {
    out = {};
    return true;
  }
  if (!j.is_object() || !j.contains("component") || !j.contains("method") || !j["component"].is_string() ||
      !j["method"].is_string())
    return ctx.fail("expected {\"object\", \"component\", \"method\", \"args\"}, got " + describeJson(j));
  for (auto& [key, value] : j.items())
    if (key != "object" && key != "component" && key != "method" && key != "args")
      return ctx.fail("unknown key '" + key + "' in a bound call");
  GameObject* object = ctx.self;
  if (j.contains("object")) {
    if (!ctx.resolveObject(j["object"], object)) return false;
  }
  if (!object) return ctx.fail("a bound call needs an object");
  out = bindAction(*object, j["component"].get<std::string>(), j["method"].get<std::string>(),
                   j.value("args", Json::array()), ctx);
  return !out.empty();
}

}  // namespace railhead
