#pragma once
#include <string>
#include <vector>

namespace railhead {

// A prize of a reward calendar: what it pays in (the unit text, "Cash") and how much.
struct RewardPrize {
  std::string unit;
  int reward = 0;
};

// What a calendar pays, slot by slot; the game gives each calendar its table.
struct RewardTable {
  std::string unit;
  std::vector<int> amounts;

  int size() const { return static_cast<int>(amounts.size()); }
  // The prize of slot i (from 0); nothing outside the table.
  RewardPrize at(int i) const { return {unit, i >= 0 && i < size() ? amounts[static_cast<size_t>(i)] : 0}; }
};

}  // namespace railhead
