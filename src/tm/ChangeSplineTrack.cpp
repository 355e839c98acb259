/*
 * Moves the cars of a train onto another spline as they enter a junction's trigger. The engine
 * copies the junction's current target into its wagons and then switches itself; each wagon later
 * switches to its own copy when it arrives. The engine must therefore enter first.
 */
#include "tm/ChangeSplineTrack.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"
#include "platform/spline/Spline.h"
#include "platform/spline/PathFollower.h"
#include "tm/TMEngineAndWagon.h"

namespace railhead {

void ChangeSplineTrack::onTriggerEnter(Collider& other) {
  GameObject& car = other.gameObject();
  auto* follower = car.get<PathFollower>();
  if (!follower) return;
  if (auto* role = car.get<TMEngineAndWagon>()) {
    if (role->isEngine) {
      if (GameObject* train = car.parent()) {
        // Because the choice is kept in each wagon, changing splineToSet while the train is still
        // passing cannot split it between two splines.
        for (PathFollower* f : train->getAllInChildren<PathFollower>()) {
          auto* wagon = f->gameObject().get<TMEngineAndWagon>();
          if (wagon && wagon->isWagon) wagon->splineToFollow = splineToSet;
        }
      }
      follower->setSpline(splineToSet);
      follower->setStartPosition(0.0f);
      follower->setDirection(noBackward ? FollowDirection::Forward : FollowDirection::Backward);
    } else if (role->isWagon) {
      role->SetSplineToFollow();
      // This must follow SetSplineToFollow, which may just have turned the wagon backward.
      if (noBackward) follower->setDirection(FollowDirection::Forward);
    }
  }
  // Each car passes each junction once: a car that comes back is not switched again.
  auto* self = get<Collider>();
  auto* world = engine().system<PhysicsWorld>();
  if (self && world) world->ignoreCollision(*self, other);
}

RAILHEAD_COMPONENT(ChangeSplineTrack) {
  c.field("splineToSet", &ChangeSplineTrack::splineToSet).field("noBackward", &ChangeSplineTrack::noBackward);
}

}  // namespace railhead
