#pragma once
#include "platform/scene/EngineSystem.h"
#include "platform/services/RewardClock.h"
#include "platform/services/RewardPrize.h"
#include "platform/base/Subscribers.h"

namespace railhead {

class KeyValueStore;

// The daily reward calendar: a cycle of daily prizes (the game's table gives one per day), one
// claim per local calendar day. Claiming on consecutive days walks the cycle; after its last day
// it begins again at day 1, and a day without a claim also sends the next claim back to day 1.
// Days are numbered from 1.
// Its record lives in the store under its own keys and is saved the moment a prize is claimed.
// The host adds it to the engine; the game reaches it as engine().system<DailyRewards>().
class DailyRewards final : public EngineSystem {
 public:
  static constexpr const char* kLastClaimDayKey = "DailyRewards_LastClaimDay";
  static constexpr const char* kClaimedDaysKey = "DailyRewards_ClaimedDays";

  // Where the cycle stands at the clock's current date.
  struct Status {
    int claimedDays = 0;  // days 1..claimedDays of the cycle on show are claimed
    int today = 1;        // the day of the cycle that today's claim is (or was)
    bool canClaim = true;
  };

  // A table without prizes is logged and never offers a claim.
  DailyRewards(KeyValueStore& store, const RewardClock& clock, RewardTable prizes);

  int days() const { return prizes_.size(); }
  Status status() const;
  // The prize of a day of the cycle; a day outside the cycle is logged and pays nothing.
  RewardPrize rewardOf(int day) const;
  // Claims today's prize: records and saves the claim, then tells the subscribers of
  // onClaimPrize the day claimed. False (and nothing changes) when there is nothing to claim.
  bool claimPrize();
  Subscribers<void(int)>& onClaimPrize() { return onClaimPrize_; }

 private:
  KeyValueStore& store_;
  const RewardClock& clock_;
  RewardTable prizes_;
  Subscribers<void(int)> onClaimPrize_;
};

}  // namespace railhead
