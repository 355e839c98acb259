/*
 * Runs the daily and the timed reward calendars against a clock moved by hand, so days and hours
 * pass at once. A successful claim is recorded in the store and announced to subscribers, and the
 * status is then worked out from that record and the clock. Calendars built over the same store
 * therefore see each other's records, which the test of bad records makes use of.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/services/DailyRewards.h"
#include "platform/services/TimedRewards.h"
#include "platform/store/KeyValueStore.h"
#include "state/RewardTables.h"

namespace railhead {
namespace {

class RewardCalendars : public ::testing::Test {
 protected:
  // Nothing turns the echo back on, so it stays off for tests that run later in the same process.
  RewardCalendars() { Log::setConsoleEcho(false); }
  // GoogleTest makes a new fixture for each test, so no claim leaks from one test into the next.
  KeyValueStore store;
  ManualRewardClock clock;
};

TEST_F(RewardCalendars, DailyCycleWalksConsecutiveDaysAndRestartsAfterAGap) {
  DailyRewards daily(store, clock, dailyPrizes());
  std::vector<int> claimedDays;
  daily.onClaimPrize().subscribe([&](int day) { claimedDays.push_back(day); });

  struct Step {
    int daysLater;  // moved on before the claim
    bool claims;
    int claimedAfter;
  };
  // The steps share one calendar and their days add up. After day 3 is claimed, moving on 2 days
  // skips one, so that claim counts as day 1 again.
  const Step steps[] = {
      {0, true, 1},  {0, false, 1},  // one claim per day
      {1, true, 2},  {1, true, 3},  {2, true, 1},  // a missed day restarts the cycle
      {1, true, 2},  {1, true, 3},  {1, true, 4}, {1, true, 5}, {1, true, 6}, {1, true, 7},
      {1, true, 1},  // after day 7 the cycle begins again
      {-3, false, 1},  // the date set back behind the last claim gives nothing
  };
  std::vector<int> expectedDays;
  for (const Step& step : steps) {
    clock.advanceDays(step.daysLater);
    EXPECT_EQ(daily.claimPrize(), step.claims);
    if (step.claims) expectedDays.push_back(step.claimedAfter);
    EXPECT_EQ(daily.status().claimedDays, step.claimedAfter);
    EXPECT_FALSE(daily.status().canClaim);
  }
  // Subscribers hear of successful claims only, with the day just claimed; the refused steps must
  // add nothing here.
  EXPECT_EQ(claimedDays, expectedDays);
}

TEST_F(RewardCalendars, DailyStatusShowsTomorrowsPlaceInTheCycle) {
  DailyRewards daily(store, clock, dailyPrizes());
  EXPECT_EQ(daily.status().claimedDays, 0);
  EXPECT_EQ(daily.status().today, 1);
  daily.claimPrize();
  // This holds because the clock starts within the first hour of its local day; the further 3600
  // seconds then cross midnight.
  clock.advanceSeconds(23 * 3600);  // still the same local day
  EXPECT_FALSE(daily.status().canClaim);
  clock.advanceSeconds(3600);
  auto tomorrow = daily.status();
  EXPECT_TRUE(tomorrow.canClaim);
  EXPECT_EQ(tomorrow.claimedDays, 1);
  EXPECT_EQ(tomorrow.today, 2);
}

TEST_F(RewardCalendars, DailyPrizesAndBadRecords) {
  DailyRewards daily(store, clock, dailyPrizes());
  std::vector<int> amounts;
  for (int day = 1; day <= 7; ++day) {
    EXPECT_EQ(daily.rewardOf(day).unit, "Cash");
    amounts.push_back(daily.rewardOf(day).reward);
  }
  EXPECT_EQ(amounts, (std::vector<int>{100, 150, 200, 250, 300, 400, 1000}));
  // Calendar days count from 1 to 7, so 0 and 8 fall just outside and give an empty reward.
  EXPECT_EQ(daily.rewardOf(0).reward, 0);
  EXPECT_EQ(daily.rewardOf(8).reward, 0);
  // The table counts from 0, so 7 is already one past its last prize.
  EXPECT_EQ(dailyPrizes().at(7).reward, 0);
  EXPECT_EQ(dailyPrizes().at(-1).reward, 0);

  // A damaged record starts the cycle again instead of pointing past its end.
  store.setInt(DailyRewards::kLastClaimDayKey, clock.now().localDay - 1);
  // The last claim is dated yesterday, which would continue the cycle, so the count of 42 is the
  // only reason to restart.
  store.setInt(DailyRewards::kClaimedDaysKey, 42);
  EXPECT_EQ(daily.status().today, 1);
  EXPECT_TRUE(daily.claimPrize());
  EXPECT_EQ(store.getInt(DailyRewards::kClaimedDaysKey), 1);

  // A calendar given no prizes offers nothing (it used to divide by its zero days).
  DailyRewards empty(store, clock, {"Cash", {}});
  // A new day is needed because this calendar shares the store with the one that has just claimed;
  // otherwise that claim alone could explain the refusal.
  clock.advanceDays(1);
  EXPECT_FALSE(empty.status().canClaim);
  EXPECT_FALSE(empty.claimPrize());
  EXPECT_EQ(empty.rewardOf(1).reward, 0);
}

TEST_F(RewardCalendars, TimedPrizeEveryFourHours) {
  TimedRewards timed(store, clock, timedPrize());
  int claims = 0;
  int token = timed.onClaimPrize().subscribe([&](int index) {
    EXPECT_EQ(index, 0);
    ++claims;
  });
  EXPECT_TRUE(timed.claimPrize());
  EXPECT_FALSE(timed.claimPrize());
  // The wait is 14400 seconds, so 14399 leaves exactly 1.
  clock.advanceSeconds(4 * 3600 - 1);
  EXPECT_EQ(timed.status().secondsLeft, 1);
  // A refused claim must not restart the wait: one second later the prize is due.
  EXPECT_FALSE(timed.claimPrize());
  clock.advanceSeconds(1);
  EXPECT_TRUE(timed.claimPrize());
  EXPECT_EQ(claims, 2);
  timed.onClaimPrize().unsubscribe(token);
  clock.advanceSeconds(4 * 3600);
  EXPECT_TRUE(timed.claimPrize());
  // The third claim succeeded, but the handler was unsubscribed before it, so the count stays at
  // 2.
  EXPECT_EQ(claims, 2);
  EXPECT_EQ(timed.rewardOf(0).reward, 50);
  EXPECT_EQ(timed.rewardOf(3).reward, 0);
}

TEST_F(RewardCalendars, EachCalendarIsReachedThroughTheEngineItWasAddedTo) {
  DailyRewards daily(store, clock, dailyPrizes());
  TimedRewards timed(store, clock, timedPrize());
  Engine engine(store);
  // Systems are looked up by type, and the answer is null before adding and after removal.
  EXPECT_EQ(engine.system<DailyRewards>(), nullptr);
  engine.addSystem(daily);
  engine.addSystem(timed);
  EXPECT_EQ(engine.system<DailyRewards>(), &daily);
  EXPECT_EQ(engine.system<TimedRewards>(), &timed);
  engine.removeSystem(daily);
  EXPECT_EQ(engine.system<DailyRewards>(), nullptr);
}

}  // namespace
}  // namespace railhead
