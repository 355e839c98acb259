#pragma once
#include <string>
#include <vector>

#include "platform/store/KeyValueStore.h"
#include "platform/store/StoreJson.h"

namespace railhead {

// Saved data in the browser: the whole store as one JSON object in one localStorage item,
// rewritten by each apply(). One setItem is synchronous and all or nothing, so a frame's writes
// land together or not at all; a refused one (quota, private mode) is reported and the store
// offers it again. Other tabs of the page share the item: before each write the item is read
// again, and a change another tab made (told by the page's `storage` event, or found before a
// write) reaches the store key by key (changedElsewhere), so that a write carries only this
// tab's own changes over the other's. An item that cannot be read whole starts the game with the defaults for
// what is unreadable; the text as found is kept under the item's name + ".bad".
class LocalStorageBackend final : public StoreBackend {
 public:
  static constexpr const char* kItem = "railhead-store";

  explicit LocalStorageBackend(std::string item = kItem) : item_(std::move(item)) {}

  StoreEntries load() override;
  bool apply(const std::vector<Change>& changes, std::string& error) override;
  std::optional<Elsewhere> changedElsewhere(bool beforeWrite) override;
  std::vector<StoreNotice> notices() const override { return notices_; }

 private:
  std::string item_;
  std::vector<StoreNotice> notices_;
  StoreEntries saved_;    // what the item holds (or will, once a refused write goes through)
  std::string lastText_;  // the item's text as this tab last read or wrote it
};

}  // namespace railhead
