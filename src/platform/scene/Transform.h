#pragma once
#include "platform/base/Math.h"

namespace railhead {

class GameObject;

// Position, rotation and scale of one object relative to its parent; world values are derived
// through the parent chain on every read (scenes are shallow, and nothing here is hot enough to
// need caching).
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;

  Vec3 localPosition = Vec3(0.0f);
  Quat localRotation = Quat(1, 0, 0, 0);
  Vec3 localScale = Vec3(1.0f);

  Vec3 position() const;
  void setPosition(Vec3 world);
  Quat rotation() const;
  void setRotation(const Quat& world);
  Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
  void setEulerAngles(Vec3 degrees) { setRotation(quatFromEuler(degrees)); }
  Vec3 localEulerAngles() const { return eulerFromQuat(localRotation); }
  void setLocalEulerAngles(Vec3 degrees) { localRotation = quatFromEuler(degrees); }
  Vec3 lossyScale() const;

  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

  // Local-to-world matrix (translation, rotation, scale through every parent).
  Mat4 localToWorld() const;
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;

 private:
  GameObject& owner_;
};

}  // namespace railhead
