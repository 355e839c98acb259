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
  if (t.localPosition.z < limit) t.setPosition(t.position() + t.forward() * speed);
}

RAILHEAD_COMPONENT(AICar) {
  c.field("cars", &AICar::cars).field("speed", &AICar::speed).field("limit", &AICar::limit);
}

RAILHEAD_COMPONENT(AITrain) {
  c.field("trains", &AITrain::trains).field("speed", &AITrain::speed).field("limit", &AITrain::limit);
}

}  // namespace railhead
