#pragma once
#include <utility>

#include "platform/media/Material.h"
#include "platform/scene/Component.h"

namespace railhead {

// The generated shapes the renderer can draw. Each is centred on its origin and spans
// [-0.5, 0.5] on every axis at size 1 (a plane is flat in y, facing up). A capsule keeps round
// ends of the smaller horizontal size's diameter, however tall it is made. Cone: tip up. Wedge: a
// roof, its ridge along z at the top. Ring and Cross stand in the x-y plane, 0.1 deep: the
// shapes of a lamp meaning "go" and "stop", so signals differ in shape as well as colour.
enum class MeshShape { None, Box, Cylinder, Sphere, Plane, Capsule, Cone, Wedge, Ring, Cross };

template <>
struct EnumNames<MeshShape> {
  static constexpr std::pair<MeshShape, const char*> values[] = {
      {MeshShape::None, "none"},         {MeshShape::Box, "box"},         {MeshShape::Cylinder, "cylinder"},
      {MeshShape::Sphere, "sphere"},     {MeshShape::Plane, "plane"},     {MeshShape::Capsule, "capsule"},
      {MeshShape::Cone, "cone"},         {MeshShape::Wedge, "wedge"},     {MeshShape::Ring, "ring"},
      {MeshShape::Cross, "cross"}};
};

// Draws one shape with one material at its object's pose. The shape is scaled by `size` and
// moved by `offset` in the object's local space, so one object can stand for a part without a
// child object just for the shape.
class MeshRenderer final : public Component {
 public:
  MeshShape mesh = MeshShape::Box;
  Material material;
  Vec3 size{1.0f};
  Vec3 offset{0.0f};
  bool visible = true;

  void setMaterial(const Material& m) { material = m; }
  // Drawn this frame: visible, enabled, on an object active in the scene, with a shape.
  bool shown() const { return visible && mesh != MeshShape::None && isActiveAndEnabled(); }
  // The shape's local-to-world matrix (object pose, then offset and size).
  Mat4 shapeToWorld() const;
};

}  // namespace railhead
