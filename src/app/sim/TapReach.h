#pragma once
// Where a finger can tap an object of the world: a screen point inside the screen, clear of
// every widget that takes presses, whose view ray meets the object's own collider first. Its
// collider's middle is tried first, then points around it (a passing train or a widget may
// cover the middle).
#include <optional>

#include "platform/base/Math.h"

namespace railhead {

class GameObject;
class Scene;

std::optional<Vec2> tapPointOn(Scene& scene, GameObject& object);

}  // namespace railhead
