/*
 * Shows one medal out of a list of looks, or none. On a badge with a level, onStart reads that
 * level's record and fills in the best time too; otherwise the caller of show decides.
 */
#include "level/MedalBadge.h"

#include "platform/scene/Engine.h"
#include "platform/scene/SceneLists.h"
#include "platform/scenefile/Registry.h"
#include "platform/ui/Text.h"
#include "state/GameTexts.h"

namespace railhead {

void MedalBadge::show(Medal medal) {
  // Entry i answers to medal value i + 1, so value 1 shows medals[0] and value 0 hides the whole
  // list.
  for (size_t i = 0; i < medals.size(); ++i) setShown(medals[i], static_cast<int>(i) + 1 == static_cast<int>(medal));
}

void MedalBadge::onStart() {
  if (level < 0) return;
  LevelRecord record = readRecord(engine().store(), mode == 1 ? kTMRecords : kDrivingRecords, level);
  show(record.medal);
  if (!best) return;
  GameObject* strip = best->gameObject().parent();
  // Set before the early return below, so a level without a time hides its strip.
  setShown(strip ? strip : &best->gameObject(), record.tenths.has_value());
  if (!record.tenths) return;
  const TextTable& texts = gameTexts(engine());
  const std::string point = texts.text("result.decimal_point");
  const std::string time = clockText(*record.tenths, point);
  // Stops are stored in centimetres: 250 is shown as 2.5 metres.
  best->text = record.stopCm ? texts.format("result.best_stop", {{"time", time}, {"metres", metresText(*record.stopCm / 100.0, point)}})
                             : texts.format("result.best", {{"time", time}});
}

RAILHEAD_COMPONENT(MedalBadge) {
  c.field("medals", &MedalBadge::medals)
      .field("mode", &MedalBadge::mode)
      .field("level", &MedalBadge::level)
      .field("best", &MedalBadge::best);
}

}  // namespace railhead
