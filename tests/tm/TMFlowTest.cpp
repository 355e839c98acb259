/*
 * Checks how a level runs from its start to a win or a crash: which content is shown, how arrivals
 * are counted, when the reward is paid and how the game over sequence plays. Stored values are set
 * before load, because load also runs the first frame, in which the manager reads them. The tests
 * then report arrivals or crashes directly and look at the store, the panels and the recorded
 * events.
 */
#include <gtest/gtest.h>

#include "platform/rail/LocomotiveController.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "tm/TMStation.h"
#include "tm/TMFixture.h"

namespace railhead {
namespace {

using testing::TMRig;

TEST(TMFlow, CountGoesBelowZeroButTheLevelCompletesAndPaysOnce) {
  TMRig rig;
  rig.load({1}, [](Scene& s) { s.find("Levels")->get<TMLevelsManager>()->trainText = &s.createObject("Count").add<Text>(); });
  auto* label = rig.scene().find("Count")->get<Text>();
  EXPECT_EQ(label->text, "Remaining Trains: 1");
  EXPECT_EQ(rig.count("L_S_12"), 1);
  // The first arrival takes the count from 1 to 0 and completes the level. The next two go on to
  // -1 and -2 but must not pay again, so the cash ends at 500 and not 1500.
  for (const char* expected : {"Remaining Trains: 0", "Remaining Trains: -1", "Remaining Trains: -2"}) {
    rig.manager().ATrainReached();
    EXPECT_EQ(label->text, expected);
  }
  EXPECT_EQ(rig.count("L_C_12"), 1);
  EXPECT_EQ(rig.fx.store.getInt("CurrentCash"), 500);
}

TEST(TMFlow, AnArrivalAfterACrashNeitherCompletesNorPays) {
  TMRig rig;
  rig.fx.store.setInt("CurrentCash", 1000);
  rig.fx.store.setInt("TMLevelsUnlocked", 0);
  rig.load({2});
  rig.manager().ATrainReached();
  rig.flow().GameOver();
  rig.manager().ATrainReached();  // the last train rolls in behind the crash
  // Long enough for the game over panel to appear, and for a wrongly started completion to show
  // itself.
  rig.fx.run(2.5);
  EXPECT_EQ(rig.count("L_F_12"), 1);
  EXPECT_EQ(rig.count("L_C_12"), 0);
  EXPECT_EQ(rig.fx.store.getInt("CurrentCash"), 1000);
  EXPECT_EQ(rig.fx.store.getInt("TMLevelsUnlocked"), 0);
  EXPECT_TRUE(rig.flow().gameOverPanel->activeSelf());
  EXPECT_FALSE(rig.flow().completePanel->activeSelf());
}

TEST(TMFlow, StoredLevelPicksItsContentAndABadOneFallsBackToLevelZero) {
  // Three levels give the indexes 0 to 2, so 9 and -1 are out of range on either side.
  for (auto [stored, shown] : {std::pair{2, 2}, std::pair{9, 0}, std::pair{-1, 0}}) {
    TMRig rig;
    rig.fx.store.setInt("CurrentTMLevel", stored);
    rig.load({1, 2, 3});
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(rig.scene().find("Levels/Level" + std::to_string(i))->activeSelf(), i == shown) << stored;
    // The train counts are the index plus one, so this shows that the count comes from the same
    // level as the content.
    EXPECT_EQ(rig.manager().currentTrainsToCollect, shown + 1) << stored;
  }
}

TEST(TMFlow, StationCountsABodyThatIsBothKindsTwiceAndHidesItsTrain) {
  TMRig rig;
  rig.load({2}, [](Scene& s) {
    auto& station = s.createObject("Station");
    station.add<BoxCollider>().isTrigger = true;
    station.add<TMStation>().levelManager = s.find("Levels");
    auto& train = s.createObject("Train");
    TMRig::car(s, train, "Both").add<LocomotiveController>();
  });
  auto* car = rig.scene().find("Train/Both");
  // The handler is called directly, so there is exactly one entry. The car has both the TMTrain
  // tag and a locomotive, and that one entry takes the count from 2 to 0.
  rig.scene().find("Station")->get<TMStation>()->onTriggerEnter(*car->get<Collider>());
  EXPECT_FALSE(rig.scene().find("Train")->activeSelf());
  EXPECT_EQ(rig.manager().currentTrainsToCollect, 0);
  EXPECT_EQ(rig.count("L_C_12"), 1);
}


TEST(TMFlow, GameOverReportsEveryCallButShowsItsSequenceOnce) {
  TMRig rig;
  rig.load({1});
  rig.flow().GameOver();
  rig.flow().GameOver();
  EXPECT_EQ(rig.count("L_F_12"), 2);
  EXPECT_EQ(rig.scene().routines().count(), 1u);  // the second call started no second sequence
  EXPECT_TRUE(rig.flow().warningSign->activeSelf());
  // The panel is still hidden after 1.9 s and shown after 2.1 s, which brackets its delay.
  rig.fx.run(1.9);
  EXPECT_FALSE(rig.flow().gameOverPanel->activeSelf());
  rig.fx.run(0.2);
  EXPECT_TRUE(rig.flow().gameOverPanel->activeSelf());
  EXPECT_FALSE(rig.flow().warningSign->activeSelf());
  EXPECT_EQ(rig.scene().routines().count(), 0u);  // only one sequence ran
}


}  // namespace
}  // namespace railhead
