#pragma once
#include <string>

#include "platform/scenefile/Registry.h"

namespace railhead {

// The component that a call or probe step names: {"component": "UIManager"} is the one instance
// in the scene, inactive objects included; {"object": "Canvas/Pause", "component": "button"}
// (a path from a root, or "#id") the one on that object.
struct ComponentTarget {
  const ClassInfo* info = nullptr;
  Component* component = nullptr;
  GameObject* object = nullptr;

  // False with the reason when no scene is live, or the class, the object or the one instance
  // is not there.
  static bool find(Scene* scene, const Json& request, ComponentTarget& out, std::string& error);
};

}  // namespace railhead
