#include "app/web/NoQuitButton.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace railhead {

void NoQuitButton::sceneStarting(Scene& scene) {
  // The button that opens the quit question, wherever a layout puts it.
  for (const auto& object : scene.objects())
    if (object->name() == "ExitButton") object->setActive(false);
}

}  // namespace railhead
