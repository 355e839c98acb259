/*
 * Serves reads and writes from an in-memory map and gathers changes in a second map, pending_,
 * until a commit hands them to the backend. Both setters end in write(), which updates the two
 * maps and then tells the observer; a deletion goes into pending_ as an empty value. commitFrame()
 * clears pending_ only after the backend has accepted the batch, so refused changes go again with
 * later ones.
 */
#include "platform/store/KeyValueStore.h"

#include <charconv>

#include "platform/base/Log.h"

namespace railhead {

namespace {

// "11", "-3", "+7": a whole 32-bit number and nothing else.
std::optional<int32_t> wholeNumberIn(std::string_view text) {
  // std::from_chars takes a leading minus but no plus, so one plus is stripped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end test turns away "12a", where parsing stops at the "a"; ec turns away "2147483648", one
  // past the largest int32_t.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

KeyValueStore::KeyValueStore(std::unique_ptr<StoreBackend> backend) : backend_(std::move(backend)) {
  if (!backend_) return;
  values_ = backend_->load();
  notices_ = backend_->notices();
}

KeyValueStore::~KeyValueStore() { save(); }

bool KeyValueStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int32_t KeyValueStore::getInt(std::string_view key, int32_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
  const std::string& text = std::get<std::string>(it->second);
  if (auto number = wholeNumberIn(text)) return *number;
  // insert() reports true only for a key not yet in the set, so repeated reads of the same bad
  // text log one line.
  if (reportedUnreadable_.insert(it->first).second)
    logError("saved key \"" + it->first + "\" holds the text \"" + text.substr(0, 64) +
             "\" where a whole number belongs; it reads as " + std::to_string(fallback));
  return fallback;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return std::string(fallback);
}

std::string KeyValueStore::backupKeyOf(std::string_view key) { return std::string(key) + ".unreadable"; }

void KeyValueStore::setInt(std::string_view key, int32_t value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    auto* text = std::get_if<std::string>(&it->second);
    if (text && !wholeNumberIn(*text)) {
      std::string backup = backupKeyOf(key);
      logError("saved key \"" + it->first + "\" held an unreadable text; it is kept as \"" + backup + "\"");
      // The backup goes first because text points into the entry that the next write replaces.
      // With "abc" under "cash", setInt("cash", 5) leaves "cash.unreadable" = "abc" and "cash" =
      // 5; a text such as "12" is replaced without a backup.
      write(backup, *text);
    }
  }
  write(key, value);
}

void KeyValueStore::setString(std::string_view key, std::string_view value) { write(key, std::string(value)); }

void KeyValueStore::write(std::string_view key, StoreValue value) {
  // A key holds one kind: writing the other kind replaces it.
  auto it = values_.find(key);
  if (it == values_.end())
    it = values_.emplace(std::string(key), value).first;
  else
    it->second = value;
  // One slot per key, so the last change wins: writing 1, then 2, then deleting sends the backend
  // a single removal.
  pending_[it->first] = value;
  if (observer_) observer_(it->first, it->second);
}

void KeyValueStore::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  // Recorded before the erase, which destroys the key that it->first refers to.
  pending_[it->first] = std::nullopt;
  values_.erase(it);
}

bool KeyValueStore::save() { return commitFrame(); }

bool KeyValueStore::commitFrame() {
  if (pending_.empty()) return true;
  if (backend_) {
    std::vector<StoreBackend::Change> changes;
    changes.reserve(pending_.size());
    for (auto& [key, value] : pending_) changes.push_back({key, value});
    std::string error;
    if (!backend_->apply(changes, error)) {
      // Only the first refusal in a row is logged, since a retry may come every frame.
      if (!failing_) logError("saved data not written (will retry): " + error);
      failing_ = true;
      busy_ = backend_->lastRefusalWasBusy();
      return false;
    }
    if (failing_) log("saved data written again");
    failing_ = false;
    busy_ = false;
  }
  pending_.clear();
  return true;
}

std::vector<std::string> KeyValueStore::notices() const {
  std::vector<std::string> lines = notices_;
  // failing_ is set only where backend_ exists, so a true unsaved() means there is a backend to
  // ask.
  if (unsaved() && backend_->writable())
    lines.push_back(busy_ ? "Progress is waiting: another copy of the game is saving."
                          : "Progress is not being saved right now (is the disk full?). The game keeps trying.");
  return lines;
}

void KeyValueStore::addNotice(std::string line) { notices_.push_back(std::move(line)); }

}  // namespace railhead
