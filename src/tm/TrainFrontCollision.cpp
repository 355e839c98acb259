/*
 * Turns the first rail vehicle to enter a front trigger into the level's game over and its
 * explosion. The manager's explosionOccured flag is shared by the front triggers, so the later
 * hits of one crash return early.
 */
#include "tm/TrainFrontCollision.h"

#include "platform/media/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/base/Log.h"
#include "platform/rail/LocomotiveController.h"
#include "platform/rail/RailWagon.h"
#include "platform/scenefile/Registry.h"
#include "tm/TMLevelsManager.h"
#include "tm/UITMManager.h"

namespace railhead {

void TrainFrontCollision::onTriggerEnter(Collider& other) {
  auto* manager = scene().findOne<TMLevelsManager>();
  if (manager && manager->explosionOccured) return;
  GameObject& body = other.gameObject();
  if (!body.get<LocomotiveController>() && !body.get<RailWagon>()) return;
  log("Hit!!!!");
  if (auto* ui = scene().findOne<UITMManager>()) ui->GameOver();
  if (explosion) {
    // The explosion object is shared, so it is moved to this trigger before it is shown and
    // played.
    explosion->transform().setPosition(transform().position());
    explosion->setActive(true);
    ParticleSystem::playAll(*explosion);
  }
  // Set only after a rail vehicle was confirmed, so other bodies never use up the one explosion.
  if (manager) manager->explosionOccured = true;
  for (TrainFrontCollision* trigger : scene().findAll<TrainFrontCollision>()) trigger->setEnabled(false);
}

RAILHEAD_COMPONENT(TrainFrontCollision) { c.field("explosion", &TrainFrontCollision::explosion); }

}  // namespace railhead
