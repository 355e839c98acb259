/*
 * Registers the timed credit component and its claim operation for scene files.
 */
#include "menu/IntegrationTimedRewards.h"

#include "platform/scenefile/Registry.h"

namespace railhead {

RAILHEAD_COMPONENT(IntegrationTimedRewards) {
  c.op("OnClaimPrizeTimedRewards", &IntegrationTimedRewards::OnClaimPrizeTimedRewards);
}

}  // namespace railhead
