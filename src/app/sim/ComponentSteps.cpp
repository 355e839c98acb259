// Steps that reach components through the registry:
//   {"call": {"component": C, "object"?: path, "method": M, "args"?: [...]}}
//   {"probe": {"component": C, "object"?: path, "fields"?: [names]}}  (no fields: every field)
//   {"set": {"component": C, "object"?: path, "field": F, "value": V}}  (as a scene file sets it;
//   what the game writes every frame holds only until the next frame: a check right after sees it)
#include <string>

#include "app/sim/ComponentTarget.h"
#include "app/sim/SimStep.h"
#include "app/sim/Simulator.h"

namespace railhead {

namespace {

// Lets a script run a component's operation, record its fields in the trace or change one of them.
// Each step is a pair: the check judges only the JSON's shape, and the run finds the component in
// the live scene and then looks up the operation or field in its class info. The runs read
// required keys without testing them again, so they rely on their check having passed. This helper
// holds the rules the three checks share, with each passing the keys its own step allows.
bool checkTarget(const Json& request, std::initializer_list<std::string_view> keys, std::string& error) {
  if (!request.is_object()) return refuse(error, "expected an object such as {\"component\": \"UIManager\", ...}");
  if (!onlyKeys(request, keys, error)) return false;
  if (!request.contains("component") || !request["component"].is_string())
    return refuse(error, "\"component\" must name a component class");
  if (request.contains("object") && !request["object"].is_string())
    return refuse(error, "\"object\" must be an object path or \"#id\"");
  return true;
}

bool checkCall(const Json& step, std::string& error) {
  if (!onlyKeys(step, {"call"}, error)) return false;
  const Json& call = step["call"];
  if (!checkTarget(call, {"component", "object", "method", "args"}, error)) return false;
  if (!call.contains("method") || !call["method"].is_string()) return refuse(error, "\"method\" must name an operation");
  if (call.contains("args") && !call["args"].is_array()) return refuse(error, "\"args\" must be a list");
  return true;
}

// Works in two stages: bind fits the arguments to the operation and yields something to run, and
// only then is it run. Arguments that do not fit therefore fail the step before the operation
// starts.
bool runCall(Simulator& sim, const Json& step, std::string& error) {
  const Json& call = step["call"];
  ComponentTarget target;
  if (!ComponentTarget::find(sim.scene(), call, target, error)) return false;
  std::string method = call["method"].get<std::string>();
  const OpInfo* op = target.info->op(method);
  if (!op) return refuse(error, target.info->name + " has no operation '" + method + "'");
  // The scene can be dereferenced here because the lookup above fails when none is live.
  LoadContext ctx{*sim.scene(), nullptr, target.object, {}};
  // Left out, "args" counts as an empty list, so an operation without parameters needs no key.
  JsonValue args(call.value("args", Json::array()));
  auto run = op->bind(*target.component, args.value(), ctx);
  if (!run) return refuse(error, ctx.error);
  run();
  // Follows the operation, so that a time scale it changed is the one noted.
  sim.noteTimeScale();
  return true;
}
RAILHEAD_SIM_STEP(call, checkCall, runCall);

bool checkProbe(const Json& step, std::string& error) {
  if (!onlyKeys(step, {"probe"}, error)) return false;
  const Json& probe = step["probe"];
  if (!checkTarget(probe, {"component", "object", "fields"}, error)) return false;
  if (probe.contains("fields")) {
    if (!probe["fields"].is_array()) return refuse(error, "\"fields\" must be a list of field names");
    for (auto& f : probe["fields"])
      if (!f.is_string()) return refuse(error, "\"fields\" must be a list of field names");
  }
  return true;
}

// Gathers all the values before writing a single trace entry, so an unknown field name fails the
// step with nothing traced.
bool runProbe(Simulator& sim, const Json& step, std::string& error) {
  const Json& probe = step["probe"];
  ComponentTarget target;
  if (!ComponentTarget::find(sim.scene(), probe, target, error)) return false;
  OrderedJson values = OrderedJson::object();
  // An empty list is not the same as no list: "fields": [] records no values, while leaving the
  // key out records every field.
  if (probe.contains("fields")) {
    for (auto& name : probe["fields"]) {
      const FieldInfo* field = target.info->field(name.get<std::string>());
      if (!field) return refuse(error, target.info->name + " has no field '" + name.get<std::string>() + "'");
      // Values are keyed by name, so a field listed twice appears once.
      values[name.get<std::string>()] = OrderedJson(field->write(*target.component));
    }
  } else {
    for (auto& field : target.info->fields) values[field.name] = OrderedJson(field.write(*target.component));
  }
  sim.trace().write("probe", {{"component", target.info->name}, {"object", target.object->path()}, {"values", values}});
  return true;
}
RAILHEAD_SIM_STEP(probe, checkProbe, runProbe);

bool checkSet(const Json& step, std::string& error) {
  if (!onlyKeys(step, {"set"}, error)) return false;
  const Json& set = step["set"];
  if (!checkTarget(set, {"component", "object", "field", "value"}, error)) return false;
  if (!set.contains("field") || !set["field"].is_string()) return refuse(error, "\"field\" must name a field");
  // Only the key's presence is tested: an explicit null passes here and is left for the field
  // itself to accept or refuse.
  if (!set.contains("value")) return refuse(error, "\"value\" is missing");
  return true;
}

// Refuses an unknown or read-only field before converting anything; whether the value suits the
// field is known only once the field tries to read it.
bool runSet(Simulator& sim, const Json& step, std::string& error) {
  const Json& set = step["set"];
  ComponentTarget target;
  if (!ComponentTarget::find(sim.scene(), set, target, error)) return false;
  const std::string name = set["field"].get<std::string>();
  const FieldInfo* field = target.info->field(name);
  if (!field) return refuse(error, target.info->name + " has no field '" + name + "'");
  if (field->readOnly) return refuse(error, target.info->name + "." + name + " is read-only");
  LoadContext ctx{*sim.scene(), nullptr, target.object, {}};
  JsonValue value(set["value"]);
  // Directions are named from the field's side: read takes JSON into the component, and write,
  // used by the probe, gives JSON out. A failed read may leave no reason in the context, hence the
  // general message.
  if (!field->read(*target.component, value.value(), ctx))
    return refuse(error, target.info->name + "." + name + ": " + (ctx.error.empty() ? "the value does not fit" : ctx.error));
  return true;
}
RAILHEAD_SIM_STEP(set, checkSet, runSet);

}  // namespace

}  // namespace railhead
