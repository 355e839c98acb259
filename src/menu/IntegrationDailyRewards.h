#pragma once
#include "menu/RewardClaimCredit.h"
#include "platform/services/DailyRewards.h"
#include "state/Keys.h"

namespace railhead {

// Credits each claimed daily prize to the player's cash ("CurrentCash"), saved at once.
class IntegrationDailyRewards final : public RewardClaimCredit<DailyRewards> {
 public:
  IntegrationDailyRewards() : RewardClaimCredit(keys::CurrentCash) {}
  void OnClaimPrizeDailyRewards(int day) { credit(day); }
};

}  // namespace railhead
