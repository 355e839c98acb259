#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/Callable.h"

namespace railhead {

// A stored value: a key holds either a 32-bit integer or a string, never both.
using StoreValue = std::variant<int32_t, std::string>;

// Where a store keeps its values between runs. load() is called once; apply() receives every
// change of one frame (or one save()) and must make it durable before it returns, all or none:
// false (with the reason) when nothing of it was kept, so that the store can offer it again.
class StoreBackend {
 public:
  virtual ~StoreBackend() = default;
  virtual std::map<std::string, StoreValue, std::less<>> load() = 0;
  // nullopt-like removal is a missing value: an entry with no value deletes the key.
  struct Change {
    std::string key;
    std::optional<StoreValue> value;
  };
  virtual bool apply(const std::vector<Change>& changes, std::string& error) = 0;
  // What the player must hear about how the saved data was opened (a damaged file set aside,
  // a read-only file, another copy of the game on it); empty when all is well.
  virtual std::vector<std::string> notices() const { return {}; }
  // False when the file was opened only for reading: its notices already say nothing is saved.
  virtual bool writable() const { return true; }
  // A refusal that the next frame may not meet (another copy of the game holding the file).
  virtual bool lastRefusalWasBusy() const { return false; }
};

// The persistent key-value store of saved progress and settings. Reads and writes are served
// from memory at once; the writes of a frame reach the backend together at the end of that
// frame (commitFrame), or at once on save(). An absent integer reads 0 (or the given default),
// an absent string "".
class KeyValueStore {
 public:
  // With no backend the store lives in memory only (tests, the simulator's default).
  explicit KeyValueStore(std::unique_ptr<StoreBackend> backend = nullptr);
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  bool hasKey(std::string_view key) const;
  // A text that is a whole number (older saves, hand edits) reads as that number; any other
  // text reads as the fallback and is logged once with its key.
  int32_t getInt(std::string_view key, int32_t fallback = 0) const;
  // Over a text that could not be read as a number, the text is first kept under
  // backupKeyOf(key), so that no write silently replaces what the player had.
  void setInt(std::string_view key, int32_t value);
  std::string getString(std::string_view key, std::string_view fallback = "") const;
  void setString(std::string_view key, std::string_view value);
  void deleteKey(std::string_view key);
  static std::string backupKeyOf(std::string_view key);

  // Makes every write so far durable now; false when the backend refused (see commitFrame).
  bool save();
  // End of frame: the frame's writes become durable as one transaction. When the backend
  // refuses them (a full disk, a busy file) they stay pending, merged with the writes of the
  // frames after, and go with the next commit that lands; false then.
  bool commitFrame();
  // Whether writes are waiting for a commit that was refused.
  bool unsaved() const { return failing_ && !pending_.empty(); }

  // The lines the player should see about the saved data now: the backend's and the host's
  // notices, and one while commits are being refused.
  std::vector<std::string> notices() const;
  // A host's own notice ("progress will not be saved" when no file could be opened).
  void addNotice(std::string line);

  const std::map<std::string, StoreValue, std::less<>>& entries() const { return values_; }

  // Told of every write as it happens (the simulator traces them).
  using WriteObserver = Callable<void(const std::string& key, const StoreValue& value)>;
  void setWriteObserver(WriteObserver observer) { observer_ = std::move(observer); }

 private:
  void write(std::string_view key, StoreValue value);
  std::unique_ptr<StoreBackend> backend_;
  std::map<std::string, StoreValue, std::less<>> values_;
  std::map<std::string, std::optional<StoreValue>, std::less<>> pending_;
  std::vector<std::string> notices_;
  WriteObserver observer_;
  mutable std::set<std::string, std::less<>> reportedUnreadable_;
  bool failing_ = false;  // the last commit was refused; logged once until one succeeds
  bool busy_ = false;     // ... because another connection held the file
};

}  // namespace railhead
