#include "state/Keys.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"

namespace railhead {

int32_t SavedKey::read(const KeyValueStore& store) const {
  int32_t value = store.getInt(name, defaultInt);
  if (holds(value)) return value;
  logWarning("store: " + std::string(name) + " holds " + std::to_string(value) + ", outside " + std::to_string(min) +
             " to " + std::to_string(max) + "; reading " + std::to_string(defaultInt));
  store.noteReplaced(name);
  return defaultInt;
}

const SavedKey* savedKeyNamed(std::string_view name) {
  for (const SavedKey& key : kSavedKeys)
    if (key.name == name) return &key;
  return nullptr;
}

StoreMerge savedKeyMerge(std::string_view name) {
  for (const SavedKey& key : {keys::LevelsUnlocked, keys::TMLevelsUnlocked, keys::Train1Unlocked, keys::Train2Unlocked})
    if (key.name == name) return StoreMerge::Larger;
  if (name == keys::CurrentCash.name || name == keys::TimedRewardTotal.name) return StoreMerge::Balance;
  return StoreMerge::Latest;
}

}  // namespace railhead
