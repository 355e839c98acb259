/*
 * Walks the component registry by class name and nests each class's fields and operations into one
 * JSON object, rebuilt on every call.
 */
#include "platform/scenefile/Schema.h"

#include "platform/scenefile/Registry.h"

namespace railhead {

Json registrySchema() {
  Json components = Json::object();
  const Registry& registry = Registry::instance();
  for (const std::string& name : registry.names()) {
    const ClassInfo* info = registry.find(name);
    Json fields = Json::object();
    for (const FieldInfo& f : info->fields) {
      Json field = {{"type", f.type}};
      // These two keys are written only when true, so a reader must take a missing key as false.
      if (f.required) field["required"] = true;
      if (f.readOnly) field["readOnly"] = true;
      fields[f.name] = field;
    }
    Json ops = Json::object();
    for (const OpInfo& o : info->ops) ops[o.name] = o.args;
    components[name] = {{"fields", fields}, {"operations", ops}};
  }
  // Keys a scene file may give any component besides its own fields.
  Json every = {{"type", "text"}, {"enabled", "bool"}};
  return {{"components", components}, {"everyComponent", every}};
}

}  // namespace railhead
