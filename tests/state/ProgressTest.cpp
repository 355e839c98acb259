#include "state/Progress.h"

#include <gtest/gtest.h>

#include <limits>

namespace railhead {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(Cash, EveryChangeStopsAtTheBoundsOfAStoredInteger) {
  struct Case {
    int32_t balance;
    int64_t change;
    int32_t after;
  };
  const Case cases[] = {
      {1000, 500, 1500},
      {kMax, 500, kMax},           // a win at the top keeps the top, never a debt
      {kMax - 100, 500, kMax},
      {1000, -2500, -1500},
      {10, -int64_t{kMin}, kMax},  // a purchase at a negative price stored in the file
      {-10, kMin, kMin},
      {0, std::numeric_limits<int64_t>::max(), kMax},
      {0, std::numeric_limits<int64_t>::min(), kMin},
  };
  for (const Case& c : cases) EXPECT_EQ(balanceAfter(c.balance, c.change), c.after) << c.balance << " + " << c.change;
}

TEST(Cash, ALevelCreditAtTheTopOfTheRangeStoresTheTop) {
  KeyValueStore store;
  store.setInt("CurrentCash", kMax);
  addCash(store, 500);
  EXPECT_EQ(store.getInt("CurrentCash"), kMax);
  addToBalance(store, "MY_REWARD_KEY", 250);  // absent reads 0
  EXPECT_EQ(store.getInt("MY_REWARD_KEY"), 250);
}

}  // namespace
}  // namespace railhead
