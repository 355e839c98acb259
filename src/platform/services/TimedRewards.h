#pragma once
#include <cstdint>

#include "platform/scene/EngineSystem.h"
#include "platform/services/RewardClock.h"
#include "platform/services/RewardPrize.h"
#include "platform/base/Subscribers.h"

namespace railhead {

class KeyValueStore;

// The timed reward: one prize to claim every four hours. It has a single prize, index 0. Its
// record (the minute of the last claim) lives in the store under its own key and is saved the
// moment the prize is claimed. The host adds it to the engine; the game reaches it as
// engine().system<TimedRewards>().
class TimedRewards final : public EngineSystem {
 public:
  static constexpr int64_t kIntervalSeconds = 4 * 60 * 60;
  static constexpr const char* kLastClaimMinuteKey = "TimedRewards_LastClaimMinute";

  struct Status {
    bool canClaim = true;
    int64_t secondsLeft = 0;  // until the next claim; 0 when one is possible
  };

  // The prize is the table's first (and only) amount.
  TimedRewards(KeyValueStore& store, const RewardClock& clock, RewardTable prize);

  Status status() const;
  // The prize of a slot; any index but 0 is logged and pays nothing.
  RewardPrize rewardOf(int index) const;
  // Claims the prize: records and saves the claim, then tells the subscribers of onClaimPrize
  // the slot claimed. False (and nothing changes) while the four hours are not over.
  bool claimPrize();
  Subscribers<void(int)>& onClaimPrize() { return onClaimPrize_; }

 private:
  KeyValueStore& store_;
  const RewardClock& clock_;
  RewardTable prize_;
  Subscribers<void(int)> onClaimPrize_;
};

}  // namespace railhead
