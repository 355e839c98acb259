/*
 * Draws the reward calendar and passes claims on to it. The panel keeps no claim state of its own:
 * refresh asks the running DailyRewards system for its status and redraws from that, both when the
 * panel opens and after a claim.
 */
#include "menu/DailyRewardsPanel.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneLists.h"
#include "platform/scenefile/Registry.h"
#include "platform/services/DailyRewards.h"
#include "platform/ui/Text.h"
#include "state/GameTexts.h"

namespace railhead {

void DailyRewardsPanel::onEnable() { refresh(); }

void DailyRewardsPanel::refresh() {
  DailyRewards* calendar = engine().system<DailyRewards>();
  // Without a calendar there is nothing to claim, so the button goes and the marks and texts stay
  // as they were.
  if (!calendar) {
    logWarning("DailyRewardsPanel: no daily reward calendar is running");
    setShown(claimButton, false);
    return;
  }
  auto status = calendar->status();
  for (int day = 1; day <= calendar->days(); ++day) {
    // Days count from 1 and the lists from 0. Each list is checked by itself, so one shorter than
    // the cycle leaves its later days unmarked. With claimedDays at 3, entries 0 to 2 get the
    // claimed mark.
    size_t i = static_cast<size_t>(day - 1);
    if (i < claimedMarks.size()) setShown(claimedMarks[i], day <= status.claimedDays);
    if (i < todayMarks.size()) setShown(todayMarks[i], day == status.today);
    if (i < prizeTexts.size() && prizeTexts[i]) prizeTexts[i]->text = std::to_string(calendar->rewardOf(day).reward);
  }
  setShown(claimButton, status.canClaim);
  if (statusText) {
    // Every prize of the calendar is paid in cash (its unit, "Cash", is the calendar's record).
    auto prize = calendar->rewardOf(status.today);
    const TextTable& texts = gameTexts(engine());
    statusText->text = status.canClaim ? texts.format("daily.today", {{"day", std::to_string(status.today)},
                                                                      {"amount", std::to_string(prize.reward)},
                                                                      {"prize", texts.text("prize.cash")}})
                                       : texts.text("daily.come_back");
  }
}

void DailyRewardsPanel::Claim() {
  // The refresh after the claim reads the new status, which updates the marks and the button
  // together.
  if (DailyRewards* calendar = engine().system<DailyRewards>()) calendar->claimPrize();
  refresh();
}

// Deactivating the object means the next opening runs onEnable and so redraws the calendar.
void DailyRewardsPanel::Close() { gameObject().setActive(false); }

RAILHEAD_COMPONENT(DailyRewardsPanel) {
  c.field("claimedMarks", &DailyRewardsPanel::claimedMarks)
      .field("todayMarks", &DailyRewardsPanel::todayMarks)
      .field("prizeTexts", &DailyRewardsPanel::prizeTexts)
      .field("claimButton", &DailyRewardsPanel::claimButton)
      .field("statusText", &DailyRewardsPanel::statusText)
      .op("Claim", &DailyRewardsPanel::Claim)
      .op("Close", &DailyRewardsPanel::Close);
}

}  // namespace railhead
