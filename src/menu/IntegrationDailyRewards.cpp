/*
 * Registers the daily credit component and its claim operation for scene files.
 */
#include "menu/IntegrationDailyRewards.h"

#include "platform/scenefile/Registry.h"

namespace railhead {

RAILHEAD_COMPONENT(IntegrationDailyRewards) {
  c.op("OnClaimPrizeDailyRewards", &IntegrationDailyRewards::OnClaimPrizeDailyRewards);
}

}  // namespace railhead
