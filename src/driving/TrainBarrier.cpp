/*
 * Crashes the train on contact: a hit by the locomotive or a wagon gives UIManager the failure
 * reason, then runs the scene's TrainDeath.
 */
#include "driving/TrainBarrier.h"

#include "driving/TrainDeath.h"
#include "driving/UIManager.h"
#include "state/GameTexts.h"
#include "platform/physics/Collision.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

void TrainBarrier::onCollisionEnter(const Collision& collision) {
  const GameObject* body = collision.gameObject;
  if (!body) return;
  if (!body->get<TrainDeath>() && !body->compareTag("Player") && !body->compareTag("Wagon")) return;
  // The reason goes in before Death; an earlier one already held by UIManager stays.
  if (auto* ui = scene().findOne<UIManager>())
    ui->explainFailure(gameTexts(engine()).text(failureReason.empty() ? "fail.barrier" : failureReason));
  if (auto* death = scene().findOne<TrainDeath>()) death->Death();
}

RAILHEAD_COMPONENT(TrainBarrier) { c.field("failureReason", &TrainBarrier::failureReason); }

}  // namespace railhead
