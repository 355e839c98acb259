/*
 * Applies the rules of the saved-key table: range checks on reading, lookup by name, and how two
 * copies' changes merge.
 */
#include "state/Keys.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"

namespace railhead {

int32_t SavedKey::read(const KeyValueStore& store) const {
  // A MusicVolume stored as 250 lies outside 0 to 100, so it is logged, noted in the store and
  // read as 100.
  int32_t value = store.getInt(name, defaultInt);
  if (holds(value)) return value;
  logWarning("store: " + std::string(name) + " holds " + std::to_string(value) + ", outside " + std::to_string(min) +
             " to " + std::to_string(max) + "; reading " + std::to_string(defaultInt));
  store.noteReplaced(name);
  return defaultInt;
}

// The pointer leads into kSavedKeys, so it stays valid for the whole run.
const SavedKey* savedKeyNamed(std::string_view name) {
  for (const SavedKey& key : kSavedKeys)
    if (key.name == name) return &key;
  return nullptr;
}

StoreMerge savedKeyMerge(std::string_view name) {
  for (const SavedKey& key : {keys::LevelsUnlocked, keys::TMLevelsUnlocked, keys::Train1Unlocked, keys::Train2Unlocked})
    if (key.name == name) return StoreMerge::Larger;
  // Generic because the driving and TM arrays may differ in length and so in type.
  auto within = [name](const auto& levelKeys) {
    for (const SavedKey& key : levelKeys)
      if (key.name == name) return true;
    return false;
  };
  // A merge keeps the better record: the higher medal, the shorter time, the closer stop.
  if (within(keys::DrivingMedal) || within(keys::TMMedal)) return StoreMerge::Larger;
  if (within(keys::DrivingBestTime) || within(keys::TMBestTime) || within(keys::DrivingBestStop))
    return StoreMerge::Smaller;
  if (name == keys::CurrentCash.name || name == keys::TimedRewardTotal.name) return StoreMerge::Balance;
  // Names outside the table end here too.
  return StoreMerge::Latest;
}

}  // namespace railhead
