/*
 * Hides the listed trains at start, then a routine shows them in list order, waiting after each.
 */
#include "tm/TrainSpawner.h"

#include "platform/scene/SceneLists.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

void TrainSpawner::onStart() {
  setAllShown(trains, false);
  start(release());
}

// With an interval of 5, the third train appears 10 seconds after the first.
Routine TrainSpawner::release() {
  for (GameObject* train : trains) {
    setShown(train, true);
    co_await seconds(timeBetweenEachSpawn);
  }
}

RAILHEAD_COMPONENT(TrainSpawner) {
  c.field("trains", &TrainSpawner::trains).field("timeBetweenEachSpawn", &TrainSpawner::timeBetweenEachSpawn);
}

}  // namespace railhead
