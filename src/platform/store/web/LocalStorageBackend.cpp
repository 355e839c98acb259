/*
 * Keeps the whole store as one JSON text in a single localStorage item. load() reads and parses
 * that item and remembers the result in saved_; apply() lays the changes over a copy of saved_ and
 * writes the complete text again. saved_ therefore has to mirror what the item holds, and it moves
 * forward only after a successful write.
 */
#include "platform/store/web/LocalStorageBackend.h"

#include <emscripten.h>

#include <vector>

#include "platform/base/Log.h"

// clang-format off
// The item's UTF-8 length (-1: absent, -2: storage refused); its text goes into `buffer` when
// it fits.
EM_JS(int, storageRead, (const char* item, char* buffer, int capacity), {
  try {
    const text = localStorage.getItem(UTF8ToString(item));
    if (text === null) return -1;
    const size = lengthBytesUTF8(text);
    // Strictly less, because stringToUTF8 also writes a terminating zero that the size does not
    // count.
    if (size < capacity) stringToUTF8(text, buffer, capacity);
    return size;
  } catch (e) {
    return -2;
  }
});
// 1 when stored; otherwise 0 and the browser's reason in `error`.
EM_JS(int, storageWrite, (const char* item, const char* text, char* error, int capacity), {
  try {
    localStorage.setItem(UTF8ToString(item), UTF8ToString(text));
    return 1;
  } catch (e) {
    stringToUTF8(String(e), error, capacity);
    return 0;
  }
});
// clang-format on

namespace railhead {

namespace {
bool readItem(const std::string& item, std::string& text, bool& refused) {
  // With capacity 0 no size fits, so this first call only measures and never touches the null
  // buffer.
  int size = storageRead(item.c_str(), nullptr, 0);
  refused = size == -2;
  if (size < 0) return false;
  // One byte more than the text for the terminator: a size of 5 needs a capacity of 6, or the
  // second call would copy nothing.
  std::vector<char> buffer(static_cast<size_t>(size) + 1);
  storageRead(item.c_str(), buffer.data(), static_cast<int>(buffer.size()));
  text.assign(buffer.data(), static_cast<size_t>(size));
  return true;
}

bool writeItem(const std::string& item, const std::string& text, std::string& error) {
  char reason[256] = {};
  if (storageWrite(item.c_str(), text.c_str(), reason, sizeof reason)) return true;
  error = "the browser refused to store " + item + ": " + reason;
  return false;
}
}  // namespace

StoreEntries LocalStorageBackend::load() {
  std::string text;
  bool refused = false;
  if (!readItem(item_, text, refused)) {
    if (refused) {
      logError("saved data: the browser's storage cannot be read; progress starts afresh");
      notices_.push_back("Progress will not be saved: this browser keeps no data for this page.");
    }
    // An absent item, as on a first run, also ends here but without a notice.
    return {};
  }
  StoreJsonRead read = storeFromJson(text);
  if (read.damaged()) {
    for (const std::string& line : read.dropped) logError("saved data unreadable, defaults used: " + line);
    notices_.push_back("Some saved progress could not be read and starts afresh.");
    std::string error;
    // The original text is copied aside now because saved_ receives only the readable entries, and
    // the next successful apply() overwrites the item without the dropped ones.
    if (writeItem(item_ + ".bad", text, error)) logWarning("saved data: the text as found is kept in " + item_ + ".bad");
    else logError("saved data: " + error);
  }
  saved_ = std::move(read.entries);
  return saved_;
}

bool LocalStorageBackend::apply(const std::vector<Change>& changes, std::string& error) {
  // Working on a copy keeps the batch all or none: if the browser refuses the write, saved_ still
  // matches the stored item and the store can offer the same changes again.
  StoreEntries next = saved_;
  for (const Change& c : changes) {
    if (c.value) next.insert_or_assign(c.key, *c.value);
    else next.erase(c.key);
  }
  if (!writeItem(item_, storeToJson(next), error)) return false;
  saved_ = std::move(next);
  return true;
}

}  // namespace railhead
