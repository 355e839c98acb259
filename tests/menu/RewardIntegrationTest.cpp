#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "menu/IntegrationDailyRewards.h"
#include "menu/IntegrationTimedRewards.h"
#include "platform/scene/Engine.h"
#include "platform/base/Log.h"
#include "platform/services/DailyRewards.h"
#include "menu/DailyRewardsPanel.h"
#include "platform/services/TimedRewards.h"
#include "platform/store/native/SqliteStoreBackend.h"
#include "support/TempDir.h"
#include "state/RewardTables.h"

namespace railhead {
namespace {

std::unique_ptr<KeyValueStore> openStore(const std::string& path) {
  std::string error;
  auto backend = SqliteStoreBackend::open(path, error);
  EXPECT_NE(backend, nullptr) << error;
  return std::make_unique<KeyValueStore>(std::move(backend));
}

// The menu's reward objects over a real saved-data file: the calendar panel and both
// integrations on one object, as on the menu's calendar canvas.
class RewardIntegration : public ::testing::Test {
 protected:
  RewardIntegration() {
    Log::setConsoleEcho(false);
    engine.addSystem(daily);
    engine.addSystem(timed);
    store->setInt("CurrentCash", 1000);
    engine.setSceneBuilder(0, [](Scene& s, std::string&) {
      auto& canvas = s.createObject("DailyRewardsCanvas");
      canvas.add<DailyRewardsPanel>();
      canvas.add<IntegrationDailyRewards>();
      canvas.add<IntegrationTimedRewards>();
      return true;
    });
    engine.loadScene(0);
    engine.frame(1.0 / 60);
  }
  GameObject& canvas() { return *engine.scene()->find("DailyRewardsCanvas"); }
  int savedInt(const char* key) { return openStore(path)->getInt(key); }

  testing::TempDir dir;
  std::string path = dir.file("railhead.db");
  std::unique_ptr<KeyValueStore> store = openStore(path);
  ManualRewardClock clock;
  DailyRewards daily{*store, clock, dailyPrizes()};
  TimedRewards timed{*store, clock, timedPrize()};
  Engine engine{*store};
};

TEST_F(RewardIntegration, DailyClaimCreditsCashAndIsSavedAtOnce) {
  canvas().get<DailyRewardsPanel>()->Claim();
  // Read back from the file before the frame ends: the claim did not wait for the commit.
  EXPECT_EQ(savedInt("CurrentCash"), 1100);
  EXPECT_EQ(savedInt(DailyRewards::kClaimedDaysKey), 1);

  // The same day gives nothing more.
  canvas().get<DailyRewardsPanel>()->Claim();
  EXPECT_EQ(store->getInt("CurrentCash"), 1100);

  clock.advanceDays(1);
  canvas().get<DailyRewardsPanel>()->Claim();
  EXPECT_EQ(savedInt("CurrentCash"), 1250);
}

TEST_F(RewardIntegration, TimedClaimGoesToItsOwnKeyAndLeavesCashAlone) {
  ASSERT_TRUE(timed.claimPrize());
  EXPECT_EQ(savedInt("MY_REWARD_KEY"), timedPrize().at(0).reward);
  EXPECT_EQ(savedInt("CurrentCash"), 1000);
}

TEST_F(RewardIntegration, NothingIsCreditedWhileTheIntegrationIsInactive) {
  canvas().setActive(false);
  ASSERT_TRUE(daily.claimPrize());
  ASSERT_TRUE(timed.claimPrize());
  EXPECT_EQ(store->getInt("CurrentCash"), 1000);
  EXPECT_FALSE(store->hasKey("MY_REWARD_KEY"));
  canvas().setActive(true);
  clock.advanceDays(1);
  ASSERT_TRUE(daily.claimPrize());
  EXPECT_EQ(store->getInt("CurrentCash"), 1150);  // day 2 of the cycle, credited once
}

}  // namespace
}  // namespace railhead
