/*
 * Works out the position in the prize cycle from two stored numbers, the day of the last claim and
 * how many days of the cycle are claimed. Nothing is cached: claimPrize() asks status() first and
 * writes both numbers only if a claim is open.
 */
#include "platform/services/DailyRewards.h"

#include <string>
#include <utility>

#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"

namespace railhead {

DailyRewards::DailyRewards(KeyValueStore& store, const RewardClock& clock, RewardTable prizes)
    : store_(store), clock_(clock), prizes_(std::move(prizes)) {
  if (days() == 0) logError("DailyRewards: the prize table is empty; there is nothing to claim");
}

DailyRewards::Status DailyRewards::status() const {
  const int kDays = days();
  // Returning here also keeps the modulo below from dividing by zero.
  if (kDays == 0) return {0, 1, false};
  if (!store_.hasKey(kLastClaimDayKey)) return {};
  int claimed = store_.getInt(kClaimedDaysKey);
  if (claimed < 1 || claimed > kDays) {
    logWarning(std::string("DailyRewards: stored ") + kClaimedDaysKey + " " + std::to_string(claimed) +
               " is outside 1 to " + std::to_string(kDays) + "; the cycle starts again");
    return {};
  }
  int64_t last = store_.getInt(kLastClaimDayKey);
  int64_t today = clock_.now().localDay;
  if (today == last) return {claimed, claimed, false};
  // With 7 prizes, 3 claimed gives {3, 4, true}, while 7 claimed wraps to {0, 1, true}.
  if (today == last + 1) return {claimed % kDays, claimed % kDays + 1, true};
  if (today > last + 1) return {};
  // The date went back behind the last claim: nothing to claim until it has passed again.
  return {claimed, claimed, false};
}

RewardPrize DailyRewards::rewardOf(int day) const {
  if (day < 1 || day > days()) {
    logWarning("DailyRewards: there is no day " + std::to_string(day) + " in the cycle of " + std::to_string(days()));
    return {prizes_.unit, 0};
  }
  return prizes_.at(day - 1);
}

bool DailyRewards::claimPrize() {
  Status s = status();
  if (!s.canClaim) return false;
  // The claim is stored and saved before subscribers are told, so one that calls status() already
  // sees today as claimed.
  store_.setInt(kLastClaimDayKey, clock_.now().localDay);
  store_.setInt(kClaimedDaysKey, s.today);
  store_.save();
  onClaimPrize_.raise(s.today);
  return true;
}

}  // namespace railhead
