#pragma once
#include <string>

namespace railhead {

// A prize of a reward calendar: what it pays in (the unit text, "Cash") and how much.
struct RewardPrize {
  std::string unit;
  int reward = 0;
};

}  // namespace railhead
