#include "platform/scenefile/Registry.h"

namespace railhead {

const FieldInfo* ClassInfo::field(std::string_view n) const {
  // Looked up for every field of every component a scene file sets: the first letter sorts
  // out most names before their texts are compared.
  for (auto& f : fields)
    if (f.name.size() == n.size() && (n.empty() || f.name[0] == n[0]) && f.name == n) return &f;
  return nullptr;
}

const OpInfo* ClassInfo::op(std::string_view n) const {
  for (auto& o : ops)
    if (o.name == n) return &o;
  return nullptr;
}

Registry& Registry::instance() {
  static Registry registry;
  return registry;
}

const ClassInfo* Registry::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const ClassInfo* Registry::of(const Component& c) const {
  auto it = byType_.find(std::type_index(typeid(c)));
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> Registry::names() const {
  std::vector<std::string> out;
  for (auto& [name, info] : classes_) out.push_back(name);
  return out;
}

}  // namespace railhead
