#pragma once
#include <string>
#include <vector>

#include "platform/store/KeyValueStore.h"
#include "platform/store/StoreJson.h"

namespace railhead {

// Saved data in the browser: the whole store as one JSON object in one localStorage item,
// rewritten by each apply(). One setItem is synchronous and all or nothing, so a frame's writes
// land together or not at all; a refused one (quota, private mode) is reported and the store
// offers it again. An item that cannot be read whole starts the game with the defaults for
// what is unreadable; the text as found is kept under the item's name + ".bad".
class LocalStorageBackend final : public StoreBackend {
 public:
  static constexpr const char* kItem = "railhead-store";

  explicit LocalStorageBackend(std::string item = kItem) : item_(std::move(item)) {}

  StoreEntries load() override;
  bool apply(const std::vector<Change>& changes, std::string& error) override;
  std::vector<std::string> notices() const override { return notices_; }

 private:
  std::string item_;
  std::vector<std::string> notices_;
  StoreEntries saved_;  // what the item holds (or will, once a refused write goes through)
};

}  // namespace railhead
