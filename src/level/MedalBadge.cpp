#include "level/MedalBadge.h"

#include "platform/scene/Engine.h"
#include "platform/scene/SceneLists.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

void MedalBadge::show(Medal medal) {
  for (size_t i = 0; i < medals.size(); ++i) setShown(medals[i], static_cast<int>(i) + 1 == static_cast<int>(medal));
}

void MedalBadge::onStart() {
  if (level < 0) return;
  show(readRecord(engine().store(), mode == 1 ? kTMRecords : kDrivingRecords, level).medal);
}

RAILHEAD_COMPONENT(MedalBadge) {
  c.field("medals", &MedalBadge::medals).field("mode", &MedalBadge::mode).field("level", &MedalBadge::level);
}

}  // namespace railhead
