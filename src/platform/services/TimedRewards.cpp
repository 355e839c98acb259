/*
 * Works out the wait from one stored minute, with no timer running. claimPrize asks status first,
 * then records, saves and raises the event in that order, so subscribers run with the claim
 * already recorded.
 */
#include "platform/services/TimedRewards.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"

namespace railhead {

TimedRewards::TimedRewards(KeyValueStore& store, const RewardClock& clock, RewardTable prize)
    : store_(store), clock_(clock), prize_(std::move(prize)) {}

TimedRewards::Status TimedRewards::status() const {
  if (!store_.hasKey(kLastClaimMinuteKey)) return {};
  // Minutes, so that the record fits the store's 32-bit integers for millennia.
  int64_t nextClaim = int64_t{store_.getInt(kLastClaimMinuteKey)} * 60 + kIntervalSeconds;
  int64_t left = std::max<int64_t>(0, nextClaim - clock_.now().epochSeconds);
  return {left == 0, left};
}

RewardPrize TimedRewards::rewardOf(int index) const {
  if (index != 0) {
    logWarning("TimedRewards: there is no prize " + std::to_string(index) + "; the only one is 0");
    return {prize_.unit, 0};
  }
  return prize_.at(0);
}

bool TimedRewards::claimPrize() {
  if (!status().canClaim) return false;
  // Rounds down, so the wait counts from the start of that minute: second 119 is stored as 1, and
  // the next claim opens at 60 + 14400 = 14460.
  int64_t minute = clock_.now().epochSeconds / 60;
  store_.setInt(kLastClaimMinuteKey, static_cast<int32_t>(minute));
  store_.save();
  onClaimPrize_.raise(0);
  return true;
}

}  // namespace railhead
