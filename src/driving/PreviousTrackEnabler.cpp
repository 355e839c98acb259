/*
 * Switches a linked track piece on or off on each physics contact while the player's train or a
 * wagon is in the trigger.
 */
#include "driving/PreviousTrackEnabler.h"

#include "driving/TrackChecker.h"
#include "platform/physics/Collider.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

void PreviousTrackEnabler::onTriggerStay(Collider& other) {
  const GameObject& body = other.gameObject();
  if (!prevTrack || (!body.compareTag("Player") && !body.compareTag("Wagon"))) return;
  if (!toEnable) {
    prevTrack->setActive(false);
    return;
  }
  prevTrack->setActive(true);  // its activation rule runs first, if it was off
  // With this flag set, the piece's next onEnable leaves toBeDisabled as it stands; a piece
  // without a TrackChecker is only activated.
  if (auto* checker = prevTrack->get<TrackChecker>()) checker->enabledByReverse = true;
}

RAILHEAD_COMPONENT(PreviousTrackEnabler) {
  c.field("prevTrack", &PreviousTrackEnabler::prevTrack).field("toEnable", &PreviousTrackEnabler::toEnable);
}

}  // namespace railhead
