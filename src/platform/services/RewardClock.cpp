/*
 * Finds the local day by adding the zone's offset to the UTC seconds before dividing into days.
 */
#include "platform/services/RewardClock.h"

#include <ctime>

namespace railhead {

CalendarTime SystemRewardClock::now() const {
  std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  int64_t localSeconds = static_cast<int64_t>(seconds) + local.tm_gmtoff;
  // Division truncates towards zero, so a negative remainder takes one off: -1 gives 0 - 1 = -1.
  int64_t day = localSeconds / 86400 - (localSeconds % 86400 < 0 ? 1 : 0);
  return {static_cast<int64_t>(seconds), static_cast<int32_t>(day)};
}

}  // namespace railhead
