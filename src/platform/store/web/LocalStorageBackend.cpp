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
    if (size < capacity) stringToUTF8(text, buffer, capacity);
    return size;
  } catch (e) {
    return -2;
  }
});
// 1 when stored; otherwise 0 and the browser's reason in `error`. The text is taken by its
// length, NUL characters and all (a C string would end at the first).
EM_JS(int, storageWrite, (const char* item, const char* text, int length, char* error, int capacity), {
  try {
    localStorage.setItem(UTF8ToString(item), new TextDecoder().decode(HEAPU8.slice(text, text + length)));
    return 1;
  } catch (e) {
    stringToUTF8(String(e), error, capacity);
    return 0;
  }
});
// Another tab of the page changing the item raises a `storage` event here (never for this
// page's own writes); the flag waits for the next frame.
EM_JS(void, storageWatch, (const char* item), {
  const name = UTF8ToString(item);
  Module.railheadStorageChanged = 0;
  window.addEventListener("storage", (e) => {
    if (e.key === null || e.key === name) Module.railheadStorageChanged = 1;
  });
});
EM_JS(int, storageTakeChanged, (), {
  const changed = Module.railheadStorageChanged | 0;
  Module.railheadStorageChanged = 0;
  return changed;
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
  if (storageWrite(item.c_str(), text.data(), static_cast<int>(text.size()), reason, sizeof reason)) return true;
  error = "the browser refused to store " + item + ": " + reason;
  return false;
}
}  // namespace

StoreEntries LocalStorageBackend::load() {
  storageWatch(item_.c_str());
  std::string text;
  bool refused = false;
  if (!readItem(item_, text, refused)) {
    if (refused) {
      logError("saved data: the browser's storage cannot be read; progress starts afresh");
      notices_.push_back({"store.no_browser_storage", {}});
    }
    return {};
  }
  lastText_ = text;
  StoreJsonRead read = storeFromJson(text);
  if (read.damaged()) {
    for (const std::string& line : read.dropped) logError("saved data unreadable, defaults used: " + line);
    notices_.push_back({"store.browser_damaged", {}});
    std::string error;
    if (writeItem(item_ + ".bad", text, error)) logWarning("saved data: the text as found is kept in " + item_ + ".bad");
    else logError("saved data: " + error);
  }
  saved_ = std::move(read.entries);
  return saved_;
}

std::optional<StoreBackend::Elsewhere> LocalStorageBackend::changedElsewhere(bool beforeWrite) {
  if (!storageTakeChanged() && !beforeWrite) return std::nullopt;
  std::string text;
  bool refused = false;
  if (!readItem(item_, text, refused) && refused) return std::nullopt;
  if (text == lastText_) return std::nullopt;
  StoreJsonRead read = storeFromJson(text);
  for (const std::string& line : read.dropped) logError("saved data from another tab unreadable: " + line);
  lastText_ = std::move(text);
  Elsewhere elsewhere{std::move(saved_), read.entries};
  saved_ = std::move(read.entries);
  return elsewhere;
}

bool LocalStorageBackend::apply(const std::vector<Change>& changes, std::string& error) {
  StoreEntries next = saved_;
  for (const Change& c : changes) {
    if (c.value) next.insert_or_assign(c.key, *c.value);
    else next.erase(c.key);
  }
  std::string text = storeToJson(next);
  if (!writeItem(item_, text, error)) return false;
  saved_ = std::move(next);
  lastText_ = std::move(text);
  return true;
}

}  // namespace railhead
