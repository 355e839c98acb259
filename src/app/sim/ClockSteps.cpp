// {"clock": {"days": 1, "hours": 4, "minutes": 0}}: moves the date the reward calendars see.
// A simulated run's calendar clock stands still otherwise, so that runs repeat.
#include <string>

#include "app/sim/SimStep.h"
#include "app/sim/Simulator.h"

namespace railhead {

namespace {

constexpr std::pair<const char*, int64_t> kUnits[] = {{"days", 86400}, {"hours", 3600}, {"minutes", 60}};
// A century either way is more than any calendar test needs, and keeps the clock's arithmetic
// far from overflowing.
constexpr int64_t kMaxMoveSeconds = int64_t{100} * 366 * 86400;

bool checkClock(const Json& step, std::string& error) {
  if (!onlyKeys(step, {"clock"}, error)) return false;
  const Json& clock = step["clock"];
  if (!clock.is_object() || clock.empty())
    return refuse(error, "\"clock\" takes {\"days\": n, \"hours\": n, \"minutes\": n} (any of them)");
  if (!onlyKeys(clock, {"days", "hours", "minutes"}, error)) return false;
  for (auto [unit, seconds] : kUnits) {
    if (!clock.contains(unit)) continue;
    int64_t most = kMaxMoveSeconds / seconds;
    if (!isWholeIn(clock[unit], -most, most))
      return refuse(error, std::string("\"").append(unit).append("\" must be a whole number from ").append(std::to_string(-most))
                               .append(" to ").append(std::to_string(most)));
  }
  return true;
}

bool runClock(Simulator& sim, const Json& step, std::string& error) {
  auto* clock = dynamic_cast<ManualRewardClock*>(sim.host().rewardClock.get());
  if (!clock) return refuse(error, "this run's calendar clock is the device's and cannot be moved");
  for (auto [unit, seconds] : kUnits)
    if (step["clock"].contains(unit)) clock->advanceSeconds(step["clock"][unit].get<int64_t>() * seconds);
  return true;
}

}  // namespace

RAILHEAD_SIM_STEP(clock, checkClock, runClock);

}  // namespace railhead
