#include "driving/LevelObjective.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "driving/platformStopper.h"
#include "platform/rail/LocomotiveController.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneLists.h"
#include "platform/scenefile/Registry.h"
#include "platform/ui/Text.h"
#include "state/GameTexts.h"

namespace railhead {

std::string LevelObjective::objective() const {
  auto* loco = scene().findOne<LocomotiveController>();
  std::vector<std::pair<float, const platformStopper*>> stops;
  for (const platformStopper* stop : scene().findAll<platformStopper>()) {
    float along = 0.0f;
    if (loco) along = glm::dot(stop->transform().position() - loco->transform().position(), loco->transform().forward());
    stops.emplace_back(along, stop);
  }
  std::sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // "Stop at Millbrook, then at Harbour": the verb once, unless a stop asks something else; each
  // language words the parts and how they join.
  const TextTable& texts = gameTexts(engine());
  std::string out;
  for (size_t i = 0; i < stops.size(); ++i) {
    const platformStopper& s = *stops[i].second;
    const char* part = s.isDetatch ? (i == 0 ? "objective.uncouple_first" : "objective.uncouple_next")
                                   : (i == 0 ? "objective.stop_first" : "objective.stop_next");
    std::string what = texts.format(part, {{"station", s.station()}});
    out = i == 0 ? what : texts.format(i + 1 == stops.size() ? "objective.then" : "objective.and", {{"before", out}, {"after", what}});
  }
  return out.empty() ? texts.text("objective.drive_to_end") : out;
}

void LevelObjective::update() {
  if (!panel || !panel->activeInHierarchy()) return;
  // Said when first seen: by then the level is set up and the train on its start.
  if (shownFor_ == 0.0f && text) text->text = objective();
  // The total is never reset, so a panel shown again after its time is up is hidden at the next
  // update.
  shownFor_ += engine().time().deltaTime;
  if (shownFor_ >= seconds) setShown(panel, false);
}

RAILHEAD_COMPONENT(LevelObjective) {
  c.field("panel", &LevelObjective::panel).field("text", &LevelObjective::text).field("seconds", &LevelObjective::seconds);
}

}  // namespace railhead
