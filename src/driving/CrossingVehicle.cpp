#include "driving/CrossingVehicle.h"

#include "platform/scene/SceneLists.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

void CrossingVehicle::onCreate() {
  std::vector<GameObject*>& variants = looks();
  setAllShown(variants, false);
  if (!variants.empty()) setShown(variants[static_cast<size_t>(engine().random().range(0, static_cast<int>(variants.size())))], true);
  setEnabled(false);  // stands still until released
}

void CrossingVehicle::update() {
  Transform& t = transform();
  if (t.localPosition.z >= limit) return;
  // `speed` is the scene's distance per frame at 60 frames a second. Scaling it by the real
  // frame time keeps the traffic on the crossing lights' real-time schedule at any frame rate
  // (a slow phone's cars are not late), and at 60 the factor is exactly 1.
  const float frames = engine().time().unscaledDeltaTime * 60.0f;
  t.setPosition(t.position() + t.forward() * (speed * frames));
}

RAILHEAD_COMPONENT(AICar) {
  c.field("cars", &AICar::cars).field("speed", &AICar::speed).field("limit", &AICar::limit);
}

RAILHEAD_COMPONENT(AITrain) {
  c.field("trains", &AITrain::trains).field("speed", &AITrain::speed).field("limit", &AITrain::limit);
}

}  // namespace railhead
