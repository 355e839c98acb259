/*
 * Keeps the two branches of a junction opposite: one has its green light and guide shown, the
 * other its red light. No field stores the open branch; a toggle reads it back from the guides.
 */
#include "tm/TrackChangerTM.h"

#include "platform/scene/SceneLists.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

// Any number other than 1 opens track 2.
void TrackChangerTM::open(int track) {
  const bool one = track == 1;
  setShown(track1Green, one);
  setShown(track1GuideCollider, one);
  setShown(track2Red, one);
  setShown(track1Red, !one);
  setShown(track2Green, !one);
  setShown(track2GuideCollider, !one);
}

void TrackChangerTM::onStart() { open(1); }

// If neither guide is set and active in the hierarchy, the toggle does nothing.
void TrackChangerTM::ToggleTrack() {
  if (track1GuideCollider && track1GuideCollider->activeInHierarchy())
    open(2);
  else if (track2GuideCollider && track2GuideCollider->activeInHierarchy())
    open(1);
}

RAILHEAD_COMPONENT(TrackChangerTM) {
  c.field("track1Red", &TrackChangerTM::track1Red)
      .field("track1Green", &TrackChangerTM::track1Green)
      .field("track1GuideCollider", &TrackChangerTM::track1GuideCollider)
      .field("track2Red", &TrackChangerTM::track2Red)
      .field("track2Green", &TrackChangerTM::track2Green)
      .field("track2GuideCollider", &TrackChangerTM::track2GuideCollider)
      .op("ToggleTrack", &TrackChangerTM::ToggleTrack);
}

}  // namespace railhead
