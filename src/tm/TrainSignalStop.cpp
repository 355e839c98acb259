#include "tm/TrainSignalStop.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rail/LocomotiveController.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"
#include "platform/spline/PathFollower.h"
#include "tm/TMEngineAndWagon.h"
#include "tm/TrainRandomiser.h"

namespace railhead {

namespace {
// Above the full brake of the driver's controls, so a held locomotive stops hard.
constexpr float kSignalBrake = 2.0f;
}  // namespace

void TrainSignalStop::onEnable() {
  // The first time the zone is live: wagons present now pass through it unnoticed, so it
  // reacts to engines. This is done here rather than before the first frame because the zone's
  // first physics step can come before that.
  if (wagonsIgnored_) return;
  wagonsIgnored_ = true;
  auto* zone = get<Collider>();
  auto* world = engine().system<PhysicsWorld>();
  if (!zone || !world) return;
  for (TMEngineAndWagon* car : scene().findAll<TMEngineAndWagon>())
    if (car->isWagon)
      if (auto* collider = car->get<Collider>()) world->ignoreCollision(*zone, *collider);
}

void TrainSignalStop::hold(Collider& other, bool entering) {
  GameObject& body = other.gameObject();
  if (auto* loco = body.get<LocomotiveController>()) {
    loco->brake = kSignalBrake;
    if (auto* rb = loco->get<Rigidbody>()) rb->velocity = Vec3(0.0f);
  }
  if (!body.compareTag("TMTrain")) return;
  if (entering)
    if (auto* follower = body.get<PathFollower>()) followSpeedWhenEnter = follower->followSpeed();
  if (auto* train = body.getInParent<TrainRandomiser>()) {
    trainParent = &train->gameObject();
    train->StopEngineAndWagons();
  }
}

void TrainSignalStop::onTriggerEnter(Collider& other) { hold(other, true); }

void TrainSignalStop::onTriggerStay(Collider& other) { hold(other, false); }

void TrainSignalStop::onTriggerExit(Collider& other) {
  GameObject& body = other.gameObject();
  if (!body.compareTag("TMTrain")) return;
  if (auto* follower = body.get<PathFollower>()) follower->setFollowSpeed(followSpeedWhenEnter);
  trainParent = nullptr;
}

void TrainSignalStop::onDisable() {
  // The signal turned green (or the scene is going): the held train runs again at its
  // engine's speed on entry.
  if (!trainParent) return;
  if (auto* train = trainParent->get<TrainRandomiser>()) train->MoveEngineAndWagons(followSpeedWhenEnter);
}

RAILHEAD_COMPONENT(TrainSignalStop) {
  c.field("trainParent", &TrainSignalStop::trainParent)
      .field("followSpeedWhenEnter", &TrainSignalStop::followSpeedWhenEnter);
}

}  // namespace railhead
