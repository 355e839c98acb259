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
#include "platform/store/StoreNotice.h"

namespace railhead {

// A stored value: a key holds either a 32-bit integer or a string, never both.
using StoreValue = std::variant<int32_t, std::string>;
using StoreEntries = std::map<std::string, StoreValue, std::less<>>;

// How a key this copy has changed meets a change to the same key made elsewhere (another tab
// of the page) before this copy's change was saved: this copy's value stands (Latest), the
// larger of the two stands (Larger: an unlock never goes back), the smaller (Smaller: a best
// time), or this copy's own credits and debits are applied to the other's value (Balance:
// neither copy's cash change is lost).
enum class StoreMerge { Latest, Larger, Smaller, Balance };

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
  // The saved data as another writer left it, with what this backend last knew of it, when it
  // changed since this backend last read or wrote it. A backend with no other writer says
  // nothing; `beforeWrite` asks even when no change was announced (a write is about to go).
  struct Elsewhere {
    StoreEntries before, after;
  };
  virtual std::optional<Elsewhere> changedElsewhere(bool beforeWrite) {
    (void)beforeWrite;
    return std::nullopt;
  }
  // What the player must hear about how the saved data was opened (a damaged file set aside,
  // a read-only file, another copy of the game on it); empty when all is well.
  virtual std::vector<StoreNotice> notices() const { return {}; }
  // What the player must hear about that came up after the store was opened (another copy of
  // the game started on the same saved data); asked each time the notices are shown.
  virtual std::vector<StoreNotice> laterNotices() const { return {}; }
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
  // A text or a real that is a whole number (older saves, hand edits: "11", " 1000", "1e3",
  // 1000.0) reads as that number; any other text, or a number past 32 bits, reads as the
  // fallback, is logged once with its key and named in the notices.
  int32_t getInt(std::string_view key, int32_t fallback = 0) const;
  // Tells the player that the value of `key` could not be used and its default stands in (a
  // reader that found it out of its range).
  void noteReplaced(std::string_view key) const;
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
  std::vector<StoreNotice> notices() const;
  // A host's own notice ("progress will not be saved" when no file could be opened).
  void addNotice(StoreNotice notice);

  const std::map<std::string, StoreValue, std::less<>>& entries() const { return values_; }
  // Counts the changes to the values (writes, deletions, changes made elsewhere), so that a
  // reader can tell a change happened without reading every value again.
  uint64_t revision() const { return revision_; }

  // How each key meets a change made elsewhere (all Latest until set).
  using MergeRule = Callable<StoreMerge(std::string_view key)>;
  void setMergeRule(MergeRule rule) { mergeRule_ = std::move(rule); }

  // Told of every write as it happens (the simulator traces them).
  using WriteObserver = Callable<void(const std::string& key, const StoreValue& value)>;
  void setWriteObserver(WriteObserver observer) { observer_ = std::move(observer); }

 private:
  void write(std::string_view key, StoreValue value);
  void absorb(const StoreBackend::Elsewhere& elsewhere);
  std::unique_ptr<StoreBackend> backend_;
  std::map<std::string, StoreValue, std::less<>> values_;
  std::map<std::string, std::optional<StoreValue>, std::less<>> pending_;
  std::vector<StoreNotice> notices_;
  WriteObserver observer_;
  MergeRule mergeRule_;
  mutable std::set<std::string, std::less<>> reportedUnreadable_;
  mutable std::vector<std::string> replaced_;  // keys whose default stands in for what was saved
  uint64_t revision_ = 0;
  bool failing_ = false;  // the last commit was refused; logged once until one succeeds
  bool busy_ = false;     // ... because another connection held the file
};

}  // namespace railhead
