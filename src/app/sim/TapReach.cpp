/*
 * Finds a screen point by trying nine aims over the top of the object's collider bounds and
 * returning the first that passes each test. The tests run from cheap to costly: on screen, clear
 * of widgets, then a physics ray that must hit this object first. Without a main camera, collider
 * or physics world the answer is empty.
 */
#include "app/sim/TapReach.h"

#include "platform/media/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiSystem.h"

namespace railhead {

std::optional<Vec2> tapPointOn(Scene& scene, GameObject& object) {
  Camera* camera = Camera::main(scene);
  auto* collider = object.get<Collider>();
  auto* physics = scene.engine().system<PhysicsWorld>();
  if (!camera || !collider || !physics) return std::nullopt;
  const Vec2 screen = camera->screenSize();
  Bounds b = collider->bounds();
  Vec3 size = b.size();
  for (Vec2 offset : {Vec2(0, 0), Vec2(0.3f, 0), Vec2(-0.3f, 0), Vec2(0, 0.3f), Vec2(0, -0.3f), Vec2(0.3f, 0.3f),
                      Vec2(-0.3f, -0.3f), Vec2(0.3f, -0.3f), Vec2(-0.3f, 0.3f)}) {
    Vec3 aim = b.center() + Vec3(offset.x * size.x, size.y * 0.5f, offset.y * size.z);
    Vec3 point = camera->worldToScreenPoint(aim);
    Vec2 at(point.x, point.y);
    // A depth of zero or less means the aim is not in front of the camera, so its x and y are no
    // use.
    if (point.z <= 0.0f || at.x < 0.0f || at.y < 0.0f || at.x > screen.x || at.y > screen.y) continue;
    if (UiSystem::raycast(scene, at)) continue;
    RaycastHit hit;
    if (!physics->raycast(camera->screenPointToRay(at), hit) || &hit.collider->gameObject() != &object) continue;
    return at;
  }
  return std::nullopt;
}

}  // namespace railhead
