#pragma once
// The progress rules both level modes share.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "platform/store/KeyValueStore.h"
#include "state/ZorvaAdCaller.h"
#include "state/Keys.h"

namespace railhead {

// The unlock rule: with `played` the level just played and U the stored value of `key`, U
// becomes played + 1 when played ≥ U and played ≤ bound; replaying never lowers it.
inline void unlockAfter(KeyValueStore& store, std::string_view key, int played, int bound) {
  if (played >= store.getInt(key) && played <= bound) store.setInt(key, played + 1);
}

// A balance changed by an amount, held at the bounds of a stored 32-bit integer: a win at the
// top of the range keeps the player rich instead of wrapping round to a debt.
inline int32_t balanceAfter(int32_t balance, int64_t change) {
  int64_t total = int64_t{balance} + std::clamp<int64_t>(change, std::numeric_limits<int32_t>::min() * int64_t{2},
                                                          std::numeric_limits<int32_t>::max() * int64_t{2});
  return static_cast<int32_t>(
      std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Every balance (cash, the timed-reward total) is read, changed and written back: there is no
// copy in memory.
inline void addToBalance(KeyValueStore& store, std::string_view key, int64_t amount) {
  store.setInt(key, balanceAfter(store.getInt(key), amount));
}

inline void addCash(KeyValueStore& store, int64_t amount) { addToBalance(store, keys::CurrentCash, amount); }

// Whether the advertising layer reports a rewarded video as watched.
inline bool rewardEarned(const KeyValueStore& store) {
  return ZorvaAdCaller::GetAdCompleteCall(AdType::Reward) || store.getInt(keys::RewardWatched) == 1;
}

}  // namespace railhead
