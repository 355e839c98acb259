#include "platform/media/TapScan.h"

#include <vector>

#include "platform/input/Input.h"
#include "platform/media/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiSystem.h"

namespace railhead {

void TapScan::input(Scene& scene) {
  Engine& engine = scene.engine();
  Input* in = engine.system<Input>();
  PhysicsWorld* physics = engine.system<PhysicsWorld>();
  if (!in || !physics) return;

  std::vector<Vec2> presses;
  for (const Touch& t : in->touches())
    if (t.phase == TouchPhase::Began) presses.push_back(t.position);
  // The primary button is also the first finger: only with no finger on the screen is a press
  // the mouse's, so one finger never taps twice.
  if (in->touches().empty() && in->getMouseButtonDown(0)) presses.push_back(in->mousePosition());
  if (presses.empty()) return;

  Camera* cam = Camera::main(scene);
  if (!cam) return;
  // Aim every ray first: a tap handler may move the camera or switch colliders. The interface is
  // laid out once for all the fingers (it walks the whole scene).
  const std::vector<UiSystem::Element> ui = UiSystem::layout(scene);
  std::vector<GameObject*> tapped;
  for (Vec2 p : presses) {
    if (UiSystem::raycast(ui, p)) continue;
    RaycastHit hit;
    if (physics->raycast(cam->screenPointToRay(p), hit)) tapped.push_back(&hit.collider->gameObject());
  }
  for (GameObject* o : tapped) deliverTap(*o);
}

void TapScan::deliverTap(GameObject& object) {
  // A handler may deactivate the object or add components; walk a snapshot.
  std::vector<Component*> handlers;
  for (auto& c : object.components())
    if (c->hooks() & HookTap) handlers.push_back(c.get());
  for (Component* c : handlers)
    if (c->isActiveAndEnabled()) c->onTap();
}

}  // namespace railhead
