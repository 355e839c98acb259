// Steps that reach components through the registry:
//   {"call": {"component": C, "object"?: path, "method": M, "args"?: [...]}}
//   {"probe": {"component": C, "object"?: path, "fields"?: [names]}}  (no fields: every field)
#include <string>

#include "app/sim/ComponentTarget.h"
#include "app/sim/SimStep.h"
#include "app/sim/Simulator.h"

namespace railhead {

namespace {

// Checks the shape that both steps share; whether the class or object exists is left to
// ComponentTarget::find when the step runs. The caller passes its whole list of allowed keys, so
// "method" is refused in a probe and "fields" in a call.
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

// The target must be found first: find() refuses when no scene is live, which is what allows
// sim.scene() to be dereferenced for the context below.
bool runCall(Simulator& sim, const Json& step, std::string& error) {
  const Json& call = step["call"];
  ComponentTarget target;
  if (!ComponentTarget::find(sim.scene(), call, target, error)) return false;
  std::string method = call["method"].get<std::string>();
  const OpInfo* op = target.info->op(method);
  if (!op) return refuse(error, target.info->name + " has no operation '" + method + "'");
  LoadContext ctx{*sim.scene(), nullptr, target.object, {}};
  // Without "args" the operation is bound to an empty list. The named local keeps the arguments
  // alive until run() has been called.
  JsonValue args(call.value("args", Json::array()));
  // Binding and running are separate steps: an empty result means the arguments were refused, with
  // the reason in ctx.error, and the step ends before run().
  auto run = op->bind(*target.component, args.value(), ctx);
  if (!run) return refuse(error, ctx.error);
  run();
  // Comes after run() so that it sees the time scale the operation left behind.
  sim.noteTimeScale();
  return true;
}
RAILHEAD_SIM_STEP(call, checkCall, runCall);

bool checkProbe(const Json& step, std::string& error) {
  if (!onlyKeys(step, {"probe"}, error)) return false;
  const Json& probe = step["probe"];
  if (!checkTarget(probe, {"component", "object", "fields"}, error)) return false;
  // An empty list passes, and is not the same as no list: {"fields": []} records no values, while
  // leaving "fields" out records every field.
  if (probe.contains("fields")) {
    if (!probe["fields"].is_array()) return refuse(error, "\"fields\" must be a list of field names");
    for (auto& f : probe["fields"])
      if (!f.is_string()) return refuse(error, "\"fields\" must be a list of field names");
  }
  return true;
}

// Writes one trace entry, and only after every requested name has been found: with one good and
// one unknown name the step fails and nothing is traced. A name given twice fills the same key
// again.
bool runProbe(Simulator& sim, const Json& step, std::string& error) {
  const Json& probe = step["probe"];
  ComponentTarget target;
  if (!ComponentTarget::find(sim.scene(), probe, target, error)) return false;
  OrderedJson values = OrderedJson::object();
  if (probe.contains("fields")) {
    for (auto& name : probe["fields"]) {
      const FieldInfo* field = target.info->field(name.get<std::string>());
      if (!field) return refuse(error, target.info->name + " has no field '" + name.get<std::string>() + "'");
      values[name.get<std::string>()] = OrderedJson(field->write(*target.component));
    }
  } else {
    for (auto& field : target.info->fields) values[field.name] = OrderedJson(field.write(*target.component));
  }
  sim.trace().write("probe", {{"component", target.info->name}, {"object", target.object->path()}, {"values", values}});
  return true;
}
RAILHEAD_SIM_STEP(probe, checkProbe, runProbe);

}  // namespace

}  // namespace railhead
