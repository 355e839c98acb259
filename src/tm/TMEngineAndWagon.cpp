/*
 * Switches a wagon to the spline its engine left for it, and ends the level when cars of different
 * trains collide. The crash path reads and sets a flag on the scene's TMLevelsManager, which all
 * cars share, so one crash gives one game over and one explosion.
 */
#include "tm/TMEngineAndWagon.h"

#include "platform/media/ParticleSystem.h"
#include "platform/physics/Collision.h"
#include "platform/base/Log.h"
#include "platform/scenefile/Registry.h"
#include "platform/spline/PathFollower.h"
#include "platform/spline/Spline.h"
#include "tm/TMLevelsManager.h"
#include "tm/UITMManager.h"

namespace railhead {

void TMEngineAndWagon::SetSplineToFollow() {
  auto* follower = get<PathFollower>();
  if (!follower) return;
  follower->setSpline(splineToFollow);
  follower->setStartPosition(0.0f);
  // With noToBackward set, the direction is left as it was, not forced forward; the junction may
  // still set it afterwards.
  if (!noToBackward) follower->setDirection(FollowDirection::Backward);
}

void TMEngineAndWagon::onCollisionEnter(const Collision& collision) {
  auto* manager = scene().findOne<TMLevelsManager>();
  if (manager && manager->explosionOccured) return;
  GameObject* other = collision.gameObject;
  if (!other || !other->compareTag("TMTrain")) return;
  // Cars count as one train when they share a parent object, so each train's cars need a common
  // parent of their own.
  if (other->parent() == gameObject().parent()) return;  // two cars of one train
  if (auto* ui = scene().findOne<UITMManager>()) ui->GameOver();
  log("Collided!!");
  if (explosion) {
    // Moved to the first contact point before it is activated, so it does not appear at its old
    // place.
    explosion->transform().setPosition(collision.contacts.front().point);
    explosion->setActive(true);
    ParticleSystem::playAll(*explosion);
  }
  // Both cars hear of the crash; the first sets the flag and the other then stays quiet.
  if (manager) manager->explosionOccured = true;
}

RAILHEAD_COMPONENT(TMEngineAndWagon) {
  c.field("explosion", &TMEngineAndWagon::explosion)
      .field("isEngine", &TMEngineAndWagon::isEngine)
      .field("isWagon", &TMEngineAndWagon::isWagon)
      .field("splineToFollow", &TMEngineAndWagon::splineToFollow)
      .field("noToBackward", &TMEngineAndWagon::noToBackward)
      .op("SetSplineToFollow", &TMEngineAndWagon::SetSplineToFollow);
}

}  // namespace railhead
