#pragma once
#include "platform/services/RewardPrize.h"

namespace railhead {

// What the reward calendars pay: the daily cycle's seven days of cash (day 1 first, the week's
// end worth the most), and the timed reward's cash every four hours.
inline RewardTable dailyPrizes() { return {"Cash", {100, 150, 200, 250, 300, 400, 1000}}; }
inline RewardTable timedPrize() { return {"Cash", {50}}; }

}  // namespace railhead
