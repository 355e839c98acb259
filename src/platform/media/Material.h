#pragma once
#include <string>

#include "platform/base/Math.h"
#include "platform/scenefile/FieldCodec.h"

namespace railhead {

// How a surface looks: a flat colour, optionally glowing (drawn without shading) or see-through
// (drawn after the opaque surfaces, blended by the colour's alpha).
struct Material {
  std::string name;
  Vec4 color{1.0f};
  bool emissive = false;
  bool transparent = false;

  bool operator==(const Material&) const = default;
};

// In a scene file a material is either the name of an entry of the file's top-level
// "materials" object ({"materials": {"Grass": {"color": "#4a8f3a"}}}) or an inline object
// with "color" and the optional "name", "emissive" and "transparent".
template <>
struct FieldCodec<Material> {
  static constexpr const char* kTypeName = "material";
  static bool read(const SceneValue& j, Material& out, LoadContext& ctx);
  static Json write(const Material& m);
};

}  // namespace railhead
