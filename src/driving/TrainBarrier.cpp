#include "driving/TrainBarrier.h"

#include "driving/TrainDeath.h"
#include "platform/physics/Collision.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

void TrainBarrier::onCollisionEnter(const Collision& collision) {
  const GameObject* body = collision.gameObject;
  if (!body) return;
  if (!body->get<TrainDeath>() && !body->compareTag("Player") && !body->compareTag("Wagon")) return;
  if (auto* death = scene().findOne<TrainDeath>()) death->Death();
}

RAILHEAD_COMPONENT(TrainBarrier) {}

}  // namespace railhead
