#pragma once
// Scene files: one JSON document per scene, objects with names, tags, active flags,
// transforms, children and components with their fields by name; "templates" that objects
// instance with overrides. A wrong file is refused whole, with one message naming the file,
// the object path, the component and the field.
#include <string>
#include <string_view>

#include "platform/scene/Engine.h"

namespace railhead {

class SceneFile {
 public:
  // Builds the file's objects into scene (which must be empty and not live).
  static bool build(Scene& scene, const std::string& path, std::string& error);
  static bool buildFromText(Scene& scene, std::string_view text, const std::string& fileName, std::string& error);
  // A builder for Engine::setSceneBuilder that reads the file each time the scene loads.
  static SceneBuilder builder(std::string path);
};

}  // namespace railhead
