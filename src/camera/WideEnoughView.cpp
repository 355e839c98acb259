/*
 * Recomputes the vertical field of view from the current aspect every late update, overwriting
 * whatever the camera held.
 */
#include "camera/WideEnoughView.h"

#include <algorithm>
#include <cmath>

#include "platform/media/Camera.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

void WideEnoughView::lateUpdate() {
  Camera* camera = get<Camera>();
  if (!camera) return;
  // The floor keeps the division below finite when the aspect is zero.
  float aspect = std::max(camera->aspect(), 0.1f);
  float halfWidth = glm::radians(std::clamp(minHorizontalFieldOfView, 1.0f, 170.0f)) / 2.0f;
  // At aspect 0.5, 60 degrees across needs about 98 vertically, which beats the default 50; at
  // 16:9 it needs only 36, so 50 stays.
  float needed = glm::degrees(2.0f * std::atan(std::tan(halfWidth) / aspect));
  camera->fieldOfView = std::clamp(std::max(fieldOfView, needed), 1.0f, 170.0f);
}

RAILHEAD_COMPONENT(WideEnoughView) {
  c.field("fieldOfView", &WideEnoughView::fieldOfView)
      .field("minHorizontalFieldOfView", &WideEnoughView::minHorizontalFieldOfView);
}

}  // namespace railhead
