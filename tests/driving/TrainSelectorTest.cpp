/*
 * Checks that the stored train number decides which locomotive and wagons are shown and how fast
 * the controls may drive, and that switching steps through the numbers and stores each one. Tests
 * write CurrentTrain before loading, since the choice is made while the scene loads. Results are
 * read from object visibility, the store and the logged warnings.
 */
#include "driving/TrainSelector.h"

#include <gtest/gtest.h>

#include <string>

#include "driving/DrivingFixture.h"
#include "driving/TrainPlayerInput.h"

namespace railhead {
namespace {

// Three locomotives, each with two wagons of its own.
class Selector : public ::testing::Test, public testing::DrivingScene {
 protected:
  void build() {
    loadLevel([](Scene& s) {
      auto& root = s.createObject("Trains");
      auto& selector = root.add<TrainSelector>();
      selector.engines = objects(s, root, "Engine", 3);
      selector.train1Wagons = objects(s, root, "WagonA", 2);
      selector.train2Wagons = objects(s, root, "WagonB", 2);
      selector.train3Wagons = objects(s, root, "WagonC", 2);
    });
  }
  TrainSelector& selector() { return *scene().findOne<TrainSelector>(); }
  // The shown locomotive and the letter of the shown wagon set, "-" for none; "mixed" otherwise.
  std::string showing() {
    // Each visible object adds a character, so a complete set A gives "AA" and two sets at once
    // would give "AABB", which no test expects.
    std::string engines, wagons;
    for (int i = 0; i < 3; ++i)
      if (shown("Trains/Engine" + std::to_string(i))) engines += std::to_string(i);
    for (char set : {'A', 'B', 'C'})
      for (int i = 0; i < 2; ++i)
        if (shown(std::string("Trains/Wagon") + set + std::to_string(i))) wagons += set;
    return (engines.empty() ? "-" : engines) + "/" + (wagons.empty() ? "-" : wagons);
  }
};

TEST_F(Selector, TheStoredLocomotiveIsShownWithItsOwnWagonsOnly) {
  // Here -1 stands for an absent key, which selects train 0. Number 5 has no locomotive, so
  // nothing is shown and one warning is logged.
  for (auto [train, expected] : {std::pair{-1, "0/AA"}, std::pair{1, "1/BB"}, std::pair{2, "2/CC"}, std::pair{5, "-/-"}}) {
    if (train < 0)
      store.deleteKey("CurrentTrain");
    else
      store.setInt("CurrentTrain", train);
    // Dropped before loading, so the count below covers this round only.
    warnings.clear();
    build();
    EXPECT_EQ(showing(), expected) << train;
    EXPECT_TRUE(store.hasKey("CurrentTrain"));
    EXPECT_EQ(warnings.size(), train == 5 ? 1u : 0u) << train;
  }
}

// A locomotive's own top speed reaches the controls; a locomotive the scene has no such
// number for keeps what the controls have.
TEST_F(Selector, TheControlsDriveTheChosenLocomotiveUpToItsOwnTopSpeed) {
  for (auto [train, expected] : {std::pair{0, 60.0f}, std::pair{1, 72.0f}, std::pair{2, 66.0f}, std::pair{3, 50.0f}}) {
    store.setInt("CurrentTrain", train);
    loadLevel([](Scene& s) {
      auto& root = s.createObject("Trains");
      auto& input = s.createObject("Controls").add<TrainPlayerInput>();
      // Differs from every listed top speed, so an untouched value can be recognised: train 3 has
      // a locomotive but no fourth speed and keeps 50.
      input.originalmaxSpeed = 50.0f;
      auto& selector = root.add<TrainSelector>();
      selector.engines = objects(s, root, "Engine", 4);
      selector.topSpeeds = {60.0f, 72.0f, 66.0f};
      selector.playerInput = &input;
    });
    EXPECT_EQ(scene().findOne<TrainPlayerInput>()->originalmaxSpeed, expected) << train;
  }
}

TEST_F(Selector, SwitchingWrapsAroundAndIsStored) {
  store.setInt("CurrentTrain", 1);
  build();
  // Starting from 1, the first switch gives 2, the second wraps to 0 and the third returns to 1.
  for (auto [stored, expected] : {std::pair{2, "2/CC"}, std::pair{0, "0/AA"}, std::pair{1, "1/BB"}}) {
    selector().SwitchTrain();
    EXPECT_EQ(store.getInt("CurrentTrain"), stored);
    EXPECT_EQ(showing(), expected);
  }
}

}  // namespace
}  // namespace railhead
