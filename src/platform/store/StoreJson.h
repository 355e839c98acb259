#pragma once
// The whole store as one JSON object, {"CurrentCash": 1500, "DriverName": "Ann"}: how the
// browser keeps it in one storage item.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/KeyValueStore.h"

namespace railhead {

std::string storeToJson(const StoreEntries& entries);

struct StoreJsonRead {
  StoreEntries entries;       // every entry that could be read
  std::vector<std::string> dropped;  // what could not, one line each (which and why)
  bool damaged() const { return !dropped.empty(); }
};
// Reads what storeToJson wrote. Text that is not a JSON object gives no entries; an entry that
// is not a whole number in the 32-bit range or a text is dropped alone. Never throws.
StoreJsonRead storeFromJson(std::string_view text);

}  // namespace railhead
