/*
 * Dresses a train at start by hiding its looks and showing the same index in the engine list and
 * the three wagon lists. Separately, it sets one follow speed on all the cars in splineFollowers,
 * which is how a signal's stop zone halts and restarts the train.
 */
#include "tm/TrainRandomiser.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/scene/SceneLists.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"
#include "platform/spline/PathFollower.h"

namespace railhead {

namespace {
// The hiding loop goes by this count, but the draw goes by the size of the engines list, so a
// fourth look needs both to grow.
constexpr int kLooks = 3;

// Null entries and cars without a PathFollower are skipped.
void setSpeed(const std::vector<GameObject*>& cars, float speed) {
  for (GameObject* car : cars)
    if (car)
      if (auto* follower = car->get<PathFollower>()) follower->setFollowSpeed(speed);
}
}  // namespace

void TrainRandomiser::onStart() {
  const std::vector<GameObject*>* lists[] = {&engines, &wagons1, &wagons2, &wagons3};
  for (auto* list : lists)
    for (int i = 0; i < kLooks; ++i) setEntryShown(*list, i, false, "TrainRandomiser looks");
  // With no engines, the wagons stay hidden and no random number is drawn.
  if (engines.empty()) return;
  // One look for the whole train; a list shorter than the engines' just shows nothing there.
  // Drawn even when the level gives the look, so the seeded draws after it stay the same.
  int shown = engine().random().range(0, static_cast<int>(engines.size()));
  // With 3 engines, look 2 replaces the draw, -1 keeps it silently, and 3 keeps it with a warning.
  if (look >= 0 && look < static_cast<int>(engines.size()))
    shown = look;
  else if (look != -1)
    logWarning("TrainRandomiser: look " + std::to_string(look) + " is not one of the " +
               std::to_string(engines.size()) + " looks; drawing one");
  for (auto* list : lists) setEntryShown(*list, shown, true, "TrainRandomiser looks");
}

void TrainRandomiser::StopEngineAndWagons() { setSpeed(splineFollowers, 0.0f); }

void TrainRandomiser::MoveEngineAndWagons(float speed) { setSpeed(splineFollowers, speed); }

RAILHEAD_COMPONENT(TrainRandomiser) {
  c.field("engines", &TrainRandomiser::engines)
      .field("wagons1", &TrainRandomiser::wagons1)
      .field("wagons2", &TrainRandomiser::wagons2)
      .field("wagons3", &TrainRandomiser::wagons3)
      .field("splineFollowers", &TrainRandomiser::splineFollowers)
      .field("look", &TrainRandomiser::look)
      .op("StopEngineAndWagons", &TrainRandomiser::StopEngineAndWagons)
      .op("MoveEngineAndWagons", &TrainRandomiser::MoveEngineAndWagons);
}

}  // namespace railhead
