#pragma once
#include <cstdint>

namespace railhead {

// A moment as the reward calendars see it: seconds since 1970-01-01 UTC, and the number of the
// local calendar day it falls on (days since 1970-01-01 in the player's time zone).
struct CalendarTime {
  int64_t epochSeconds = 0;
  int32_t localDay = 0;
};

// Where the reward calendars read the date. The game's only use of the wall clock; tests and
// the simulator put a ManualRewardClock here so that their runs repeat.
class RewardClock {
 public:
  virtual ~RewardClock() = default;
  virtual CalendarTime now() const = 0;
};

// The device's clock and time zone.
class SystemRewardClock final : public RewardClock {
 public:
  CalendarTime now() const override;
};

// A clock that stands still until it is moved.
class ManualRewardClock final : public RewardClock {
 public:
  static constexpr int64_t kSecondsPerDay = 86400;
  // Starts at midnight of the given local day.
  explicit ManualRewardClock(int32_t localDay = 20000) : seconds_(int64_t{localDay} * kSecondsPerDay) {}
  CalendarTime now() const override {
    return {seconds_, static_cast<int32_t>(seconds_ / kSecondsPerDay)};
  }
  void advanceSeconds(int64_t seconds) { seconds_ += seconds; }
  void advanceDays(int32_t days) { seconds_ += int64_t{days} * kSecondsPerDay; }

 private:
  int64_t seconds_;
};

}  // namespace railhead
