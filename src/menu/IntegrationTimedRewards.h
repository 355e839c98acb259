#pragma once
#include "menu/RewardClaimCredit.h"
#include "platform/services/TimedRewards.h"
#include "state/Keys.h"

namespace railhead {

// Credits each claimed timed prize to "MY_REWARD_KEY" (a running total nothing else reads),
// saved at once; the player's cash is left alone.
class IntegrationTimedRewards final : public RewardClaimCredit<TimedRewards> {
 public:
  IntegrationTimedRewards() : RewardClaimCredit(keys::TimedRewardTotal) {}
  void OnClaimPrizeTimedRewards(int index) { credit(index); }
};

}  // namespace railhead
