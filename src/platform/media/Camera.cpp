#include "platform/media/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scenefile/Registry.h"
#include "platform/ui/Canvas.h"

namespace railhead {

Vec2 Camera::screenSize() const {
  if (screenSize_) return *screenSize_;
  return uiScreenSize(engine());
}

float Camera::aspect() const {
  Vec2 s = screenSize();
  return s.y > 0.0f ? s.x / s.y : 1.0f;
}

Vec2 Camera::halfExtent() const {
  if (orthographic) return Vec2(orthographicSize * aspect(), orthographicSize);
  float h = std::tan(glm::radians(fieldOfView) * 0.5f);
  return Vec2(h * aspect(), h);
}

Mat4 Camera::projection() const {
  if (orthographic) {
    Vec2 e = halfExtent();
    return glm::ortho(-e.x, e.x, -e.y, e.y, nearClipPlane, farClipPlane);
  }
  return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Mat4 Camera::view() const {
  // Our cameras look down +z; OpenGL's view space looks down -z, hence the flip.
  const Transform& t = transform();
  Mat4 pose = glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
  Vec2 s = screenSize();
  Vec2 ndc(2.0f * screen.x / s.x - 1.0f, 2.0f * screen.y / s.y - 1.0f);
  Vec2 e = halfExtent();
  float scale = orthographic ? 1.0f : screen.z;
  Vec3 local(ndc.x * e.x * scale, ndc.y * e.y * scale, screen.z);
  const Transform& t = transform();
  return t.position() + t.rotation() * local;
}

Ray Camera::screenPointToRay(Vec2 screen) const {
  Ray ray;
  ray.origin = screenToWorldPoint(Vec3(screen, nearClipPlane));
  ray.direction = orthographic ? transform().forward() : glm::normalize(ray.origin - transform().position());
  return ray;
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
  const Transform& t = transform();
  Vec3 local = glm::inverse(t.rotation()) * (world - t.position());
  Vec2 e = halfExtent();
  if (!orthographic) {
    // A point in the camera's own plane has no screen position; keep it finite.
    float z = std::abs(local.z) < 1e-6f ? std::copysign(1e-6f, local.z) : local.z;
    e *= z;
  }
  Vec2 s = screenSize();
  return Vec3((local.x / e.x + 1.0f) * 0.5f * s.x, (local.y / e.y + 1.0f) * 0.5f * s.y, local.z);
}

namespace {
// The main-camera rule for one live candidate: true when it is the tagged one (it wins at once),
// else it is kept when it is the deepest so far.
bool tookMain(Camera* c, Camera*& deepest) {
  if (c->gameObject().compareTag("MainCamera")) return true;
  if (!deepest || c->depth > deepest->depth) deepest = c;
  return false;
}
}  // namespace

Camera* Camera::main(Scene& scene) {
  // Controllers ask every frame: walk the objects without building a list.
  Camera* deepest = nullptr;
  for (auto& o : scene.objects()) {
    if (!o->activeInHierarchy()) continue;
    for (auto& component : o->components()) {
      auto* c = dynamic_cast<Camera*>(component.get());
      if (c && c->enabled() && tookMain(c, deepest)) return c;
    }
  }
  return deepest;
}

Camera* Camera::main(std::span<Camera* const> cameras) {
  Camera* deepest = nullptr;
  for (Camera* c : cameras)
    if (c->isActiveAndEnabled() && tookMain(c, deepest)) return c;
  return deepest;
}

RAILHEAD_COMPONENT(Camera) {
  c.field("orthographic", &Camera::orthographic)
      .field("orthographicSize", &Camera::orthographicSize)
      .field("fieldOfView", &Camera::fieldOfView)
      .field("nearClipPlane", &Camera::nearClipPlane)
      .field("farClipPlane", &Camera::farClipPlane)
      .field("depth", &Camera::depth)
      .field("backgroundColor", &Camera::backgroundColor);
}

}  // namespace railhead
