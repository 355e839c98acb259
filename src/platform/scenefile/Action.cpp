/*
 * Turns a call described in a scene file into something that can be invoked later. The codec
 * checks the value's shape and picks the object, then bindAction finds the class, the component
 * and the operation in turn and binds the arguments. A failed bind comes back as an empty action,
 * which the codec reports as false.
 */
#include "platform/scenefile/Action.h"

namespace railhead {

Action bindAction(GameObject& object, std::string_view component, std::string_view method, const SceneValue& args,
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
  // The description reads like "Canvas/Menu:MainMenuManager.OpenMenu", and is what the codec
  // writes back.
  return Action(std::move(call), object.path() + ":" + std::string(component) + "." + std::string(method));
}

bool FieldCodec<Action>::read(const SceneValue& j, Action& out, LoadContext& ctx) {
  if (j.isNull()) {
    out = {};
    return true;
  }
  // The call's component may be one its object has not been given yet.
  if (ctx.beforeAllObjects) {
    // No error text is set here: the flag marks a postponed read, not a refused value.
    ctx.needsAllObjects = true;
    return false;
  }
  const SceneValue* component = j.find("component");
  const SceneValue* method = j.find("method");
  if (!component || !method || !component->isString() || !method->isString())
    return ctx.fail("expected {\"object\", \"component\", \"method\", \"args\"}, got " + describeValue(j));
  // A misspelt "arg" is refused here instead of binding the call without its arguments.
  for (uint32_t i = 0; i < j.size; ++i) {
    std::string_view key = j.members[i].key;
    if (key != "object" && key != "component" && key != "method" && key != "args")
      return ctx.fail("unknown key '" + std::string(key) + "' in a bound call");
  }
  // Without an "object" key the call goes to the object being filled; an explicit null gives no
  // object and is refused below.
  GameObject* object = ctx.self;
  if (const SceneValue* target = j.find("object")) {
    if (!ctx.resolveObject(*target, object)) return false;
  }
  if (!object) return ctx.fail("a bound call needs an object");
  const SceneValue* args = j.find("args");
  out = bindAction(*object, component->string(), method->string(), args ? *args : SceneValue(), ctx);
  return !out.empty();
}

}  // namespace railhead
