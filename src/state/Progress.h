#pragma once
// The progress rules both level modes share.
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

// Cash is always read, changed and written back: there is no copy in memory.
inline void addCash(KeyValueStore& store, int amount) { store.setInt(keys::CurrentCash, store.getInt(keys::CurrentCash) + amount); }

// Whether the advertising layer reports a rewarded video as watched.
inline bool rewardEarned(const KeyValueStore& store) {
  return ZorvaAdCaller::GetAdCompleteCall(AdType::Reward) || store.getInt(keys::RewardWatched) == 1;
}

}  // namespace railhead
