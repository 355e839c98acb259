/*
 * Builds one sentence from the scene's stops and shows it for a limited time. Update waits for the
 * panel to be visible, writes the sentence on the first such frame, then adds up frame time until
 * the limit hides the panel. The running time doubles as the mark of whether the sentence was
 * written.
 */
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

namespace railhead {

std::string LevelObjective::objective() const {
  auto* loco = scene().findOne<LocomotiveController>();
  std::vector<std::pair<float, const platformStopper*>> stops;
  for (const platformStopper* stop : scene().findAll<platformStopper>()) {
    // With no locomotive every stop gets 0, so their order is then unspecified.
    float along = 0.0f;
    if (loco) along = glm::dot(stop->transform().position() - loco->transform().position(), loco->transform().forward());
    stops.emplace_back(along, stop);
  }
  // Sorts by distance along the train's heading, smallest first; a stop behind the train is
  // negative and leads the list.
  std::sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string out;
  for (size_t i = 0; i < stops.size(); ++i) {
    const platformStopper& s = *stops[i].second;
    // "Stop at Millbrook, then at Harbour": the verb once, unless a stop asks something else.
    std::string what = s.isDetatch ? "uncouple the wagons at " + s.station() : (i == 0 ? "stop at " : "at ") + s.station();
    // Both possible openings start with a lower-case letter, which this arithmetic relies on: 's'
    // becomes 'S'.
    if (i == 0) what[0] = static_cast<char>(what[0] - 'a' + 'A');
    // Three plain stops read "Stop at A, at B, then at C"; only the last one gets "then".
    out += (i == 0 ? "" : i + 1 == stops.size() ? ", then " : ", ") + what;
  }
  return out.empty() ? std::string("Drive to the end of the line") : out;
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
