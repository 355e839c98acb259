#pragma once
// The player's progress as a short text code, to move it to another browser or machine: cash,
// unlocked levels, owned locomotives, the chosen level, locomotive, pictures and names, the
// sound switches and each level's records. The code carries a check of its own, so that a code cut short, mistyped or
// changed by hand is refused whole, and every value is checked against its key's range before
// anything is applied.
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/KeyValueStore.h"

namespace railhead {

// "RH1." + the carried values in their fixed order (base64url of a JSON list) + "." + the
// check (8 hex digits): about 80 characters, and about 2 more for each level record.
std::string progressCode(const KeyValueStore& store);

struct ProgressReading {
  // Why a code is refused (nothing of it is applied then).
  enum class Refusal { None, Empty, Foreign, Damaged, Changed, OtherVersion, BadValue };
  Refusal refusal = Refusal::Empty;
  std::string badKey, badValue;  // the value a BadValue code holds, and its key
  StoreEntries values;           // what would be applied, once refusal is None
  std::vector<std::string> cleared;  // the records the code says are not set: removed
  bool ok() const { return refusal == Refusal::None; }
};
ProgressReading readProgressCode(std::string_view code);

// Writes every value of a checked code into the store, and removes the records it has not.
void applyProgress(KeyValueStore& store, const ProgressReading& reading);

// Forgets all progress and choices, keeping only the settings of the device (sound, graphics,
// language, handedness, motion, the window): the menu writes the first-run defaults again when
// it next opens.
void startOver(KeyValueStore& store);

}  // namespace railhead
