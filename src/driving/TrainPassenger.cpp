/*
 * Walks one passenger along the waypoints without an update loop: onStart() sets the first
 * destination, and each tagged trigger the passenger enters sets the next. isOut picks the
 * direction of the route, and one look is drawn at random whenever the object is enabled.
 */
#include "driving/TrainPassenger.h"

#include "platform/scene/SceneLists.h"
#include "platform/media/Animation.h"
#include "platform/spline/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

void TrainPassenger::onEnable() {
  if (passengers.empty()) {
    logWarning("TrainPassenger on '" + gameObject().path() + "' has no looks to show");
    return;
  }
  int chosen = engine().random().range(0, static_cast<int>(passengers.size()));
  // All looks are hidden first, so a passenger enabled again does not keep its earlier look beside
  // the new one.
  setAllShown(passengers, false);
  setShown(passengers[static_cast<size_t>(chosen)], true);
}

void TrainPassenger::onStart() {
  agent = get<NavMeshAgent>();
  walkTo(isOut ? innerDoor : door);
}

void TrainPassenger::walkTo(Transform* target) {
  // With no agent or no waypoint the call does nothing, and an earlier destination stays in force.
  if (agent && target) agent->setDestination(target->position());
}

void TrainPassenger::onTriggerEnter(Collider& other) {
  const GameObject& at = other.gameObject();
  // The tag names the place just reached, not the next goal: a boarding passenger who touches
  // "Door" is sent on to innerDoor.
  if (!isOut) {
    if (at.compareTag("Door"))
      walkTo(innerDoor);
    else if (at.compareTag("InnerDoor"))
      walkTo(seat);
    else if (at.compareTag("Seat"))
      gameObject().setActive(false);  // boarded
    return;
  }
  if (at.compareTag("InnerDoor")) {
    walkTo(door);
  } else if (at.compareTag("Door")) {
    walkTo(outside);
  } else if (at.compareTag("Outside")) {
    // End of the route: the path is dropped so that the agent stops heading for a waypoint while
    // the final clip is set.
    if (agent) agent->resetPath();
    if (auto* animation = gameObject().getInChildren<Animation>()) animation->setClip(finalStationClip);
  }
}

RAILHEAD_COMPONENT(TrainPassenger) {
  c.field("door", &TrainPassenger::door)
      .field("innerDoor", &TrainPassenger::innerDoor)
      .field("seat", &TrainPassenger::seat)
      .field("outside", &TrainPassenger::outside)
      .field("seatPassenger", &TrainPassenger::seatPassenger)
      .field("passengers", &TrainPassenger::passengers)
      .field("finalStationClip", &TrainPassenger::finalStationClip)
      .field("isOut", &TrainPassenger::isOut);
}

}  // namespace railhead
