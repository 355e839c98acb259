/*
 * Delays the removal of a track piece until the player's locomotive is off it. SetForDisable marks
 * the piece and removes it at once if it is free; otherwise the trigger's exit does so. The two
 * flags carry this state between the calls.
 */
#include "driving/TrackChecker.h"

#include "platform/scene/SceneLists.h"
#include "platform/physics/Collider.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

void TrackChecker::onEnable() {
  // A piece a reversing train brought back keeps its retirement mark.
  canBeDisabled = true;
  if (!enabledByReverse) toBeDisabled = false;
}

void TrackChecker::onStart() {
  canBeDisabled = true;
  toBeDisabled = false;
}

void TrackChecker::onTriggerStay(Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;  // wagons never hold a piece
  canBeDisabled = false;
  // While the train stands on a marked piece, its neighbour is kept hidden so that the two do not
  // show together.
  if (toBeDisabled) setShown(neighbour, false);
}

void TrackChecker::onTriggerExit(Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  canBeDisabled = true;
  // The last step of a delayed removal: the piece goes and the neighbour hidden during the stay
  // appears.
  if (toBeDisabled) {
    gameObject().setActive(false);
    setShown(neighbour, true);
  }
}

// The mark is set even when the piece is occupied, because onTriggerExit reads it later.
void TrackChecker::SetForDisable() {
  toBeDisabled = true;
  if (canBeDisabled) gameObject().setActive(false);
}

RAILHEAD_COMPONENT(TrackChecker) {
  c.field("neighbour", &TrackChecker::neighbour)
      .field("canBeDisabled", &TrackChecker::canBeDisabled)
      .field("toBeDisabled", &TrackChecker::toBeDisabled)
      .field("enabledByReverse", &TrackChecker::enabledByReverse)
      .op("SetForDisable", &TrackChecker::SetForDisable);
}

}  // namespace railhead
