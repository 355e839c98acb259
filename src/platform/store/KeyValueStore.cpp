/*
 * Serves saved values from an in-memory map and hands its changes to a backend in batches. A write
 * or deletion alters the map at once and leaves an entry in a pending map, which a commit turns
 * into one list for the backend and empties only when the backend accepts it. Before that, the
 * commit merges in what another writer changed, so the batch carries the merged values. Reading a
 * text as an integer goes through one parser, which also decides whether an integer write must
 * first keep the old text.
 */
#include "platform/store/KeyValueStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/base/Log.h"

namespace railhead {

namespace {

// TooLarge and NotANumber both make getInt fall back; they differ only in the wording of its log
// line.
enum class Reading { Number, TooLarge, NotANumber };

// A whole number in any form the file or a hand edit may hold it: "11", "+7", " 1000",
// "1000 ", "1000.0", "1e3". A whole number past 32 bits is told apart from a text that is no
// number at all, so that neither reads as 0 without a word.
Reading wholeNumberIn(std::string_view text, int32_t& out) {
  constexpr std::string_view kSpace = " \t\n\r\f\v";
  size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return Reading::NotANumber;
  text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  // from_chars takes no leading plus, so one is removed here.
  std::string_view digits = text.front() == '+' ? text.substr(1) : text;
  // A lone "+" leaves nothing to parse, and the second sign of "++7" would otherwise be accepted
  // by strtod below.
  if (digits.empty() || digits.front() == '+') return Reading::NotANumber;
  int64_t whole = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), whole);
  // from_chars runs past all the digits even when they overflow, so a full match with out_of_range
  // is still a whole number. "3000000000" fits 64 bits and is refused by the 32-bit test instead;
  // "1000.0" stops at the point and goes on to the decimal form.
  if (end == digits.data() + digits.size()) {
    if (ec == std::errc::result_out_of_range) return Reading::TooLarge;
    if (ec == std::errc() && whole >= std::numeric_limits<int32_t>::min() && whole <= std::numeric_limits<int32_t>::max()) {
      out = static_cast<int32_t>(whole);
      return Reading::Number;
    }
    if (ec == std::errc()) return Reading::TooLarge;
  }
  // A decimal or exponent form: digits, one sign, a point and an exponent only (no hex, no
  // "inf"), and a value with nothing after the point.
  if (digits.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return Reading::NotANumber;
  // strtod needs a terminating zero, which a string_view does not promise.
  std::string copy(digits);
  char* stop = nullptr;
  double value = std::strtod(copy.c_str(), &stop);
  // "1e3" passes as 1000; "1.5" fails the trunc test, "1e" is not consumed to its end, and "1e999"
  // becomes infinity.
  if (stop != copy.c_str() + copy.size() || !std::isfinite(value) || value != std::trunc(value)) return Reading::NotANumber;
  // The range is tested before the cast, because converting a double outside int32_t is undefined.
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return Reading::TooLarge;
  out = static_cast<int32_t>(value);
  return Reading::Number;
}

bool isWholeNumber(std::string_view text) {
  int32_t ignored = 0;
  return wholeNumberIn(text, ignored) == Reading::Number;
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
  int32_t number = 0;
  Reading reading = wholeNumberIn(text, number);
  if (reading == Reading::Number) return number;
  // insert reports true only for a key not yet in the set, which limits the log to one line per
  // key however often it is read.
  if (reportedUnreadable_.insert(it->first).second)
    logError("saved key \"" + it->first + "\" holds the text \"" + text.substr(0, 64) + "\" where a whole number " +
             (reading == Reading::TooLarge ? "of 32 bits belongs (it is too large)" : "belongs") + "; it reads as " +
             std::to_string(fallback));
  noteReplaced(key);
  return fallback;
}

void KeyValueStore::noteReplaced(std::string_view key) const {
  if (std::find(replaced_.begin(), replaced_.end(), key) == replaced_.end()) replaced_.emplace_back(key);
}

// A key that holds an integer gives the fallback here; the number is not turned into text.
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
    if (text && !isWholeNumber(*text)) {
      // The backup goes first, since writing the number destroys the string that text points to.
      // With "abc" under "level", setInt("level", 3) leaves "abc" under "level.unreadable" and 3
      // under "level", both in the same pending batch.
      std::string backup = backupKeyOf(key);
      logError("saved key \"" + it->first + "\" held an unreadable text; it is kept as \"" + backup + "\"");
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
  // One entry per key: a later write before the commit replaces the earlier one, so the backend
  // gets only the last value.
  pending_[it->first] = value;
  ++revision_;
  if (observer_) observer_(it->first, it->second);
}

void KeyValueStore::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  // The empty value tells the backend to remove the key. It is recorded before the erase, which
  // invalidates the iterator.
  pending_[it->first] = std::nullopt;
  values_.erase(it);
  ++revision_;
}

bool KeyValueStore::save() { return commitFrame(); }

bool KeyValueStore::commitFrame() {
  // This runs even with nothing pending, so that changes made elsewhere still reach readers.
  if (backend_)
    if (auto elsewhere = backend_->changedElsewhere(!pending_.empty())) absorb(*elsewhere);
  if (pending_.empty()) return true;
  if (backend_) {
    std::vector<StoreBackend::Change> changes;
    changes.reserve(pending_.size());
    for (auto& [key, value] : pending_) changes.push_back({key, value});
    std::string error;
    // On refusal pending_ is left whole for the next attempt, and failing_ keeps repeated refusals
    // from logging again.
    if (!backend_->apply(changes, error)) {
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

void KeyValueStore::absorb(const StoreBackend::Elsewhere& elsewhere) {
  ++revision_;
  std::set<std::string, std::less<>> keys;
  for (const auto& [key, value] : elsewhere.before) keys.insert(key);
  for (const auto& [key, value] : elsewhere.after) keys.insert(key);
  auto lookUp = [](const StoreEntries& entries, const std::string& key) -> const StoreValue* {
    auto it = entries.find(key);
    return it == entries.end() ? nullptr : &it->second;
  };
  for (const std::string& key : keys) {
    const StoreValue* before = lookUp(elsewhere.before, key);
    const StoreValue* after = lookUp(elsewhere.after, key);
    // Keys that are equal on both sides were not touched elsewhere, so a pending change to them
    // needs no merging.
    if ((!before && !after) || (before && after && *before == *after)) continue;
    auto mine = pending_.find(key);
    if (mine == pending_.end()) {  // changed only elsewhere: taken as it is
      if (after) values_.insert_or_assign(key, *after);
      else values_.erase(key);
      continue;
    }
    const int32_t* ours = mine->second ? std::get_if<int32_t>(&*mine->second) : nullptr;
    const int32_t* theirs = after ? std::get_if<int32_t>(&*after) : nullptr;
    const int32_t* base = before ? std::get_if<int32_t>(&*before) : nullptr;
    StoreMerge how = mergeRule_ ? mergeRule_(key) : StoreMerge::Latest;
    // Merging needs an integer on both sides; a deletion or a text on either one also leaves this
    // copy's change standing.
    if (!ours || !theirs || how == StoreMerge::Latest) continue;  // this copy's change stands
    int32_t merged = *ours;
    // The other copy's difference from the common base is added to our value: base 100, ours 150
    // and theirs 80 give 150 + (80 - 100) = 130. The sum is made in 64 bits and clamped, so it
    // cannot overflow.
    if (how == StoreMerge::Balance && base)
      merged = static_cast<int32_t>(std::clamp<int64_t>(int64_t{*ours} + (int64_t{*theirs} - *base),
                                                        std::numeric_limits<int32_t>::min(),
                                                        std::numeric_limits<int32_t>::max()));
    else if (how == StoreMerge::Smaller)
      merged = std::min(*ours, *theirs);
    else  // a larger value, or a balance both copies started at once
      merged = std::max(*ours, *theirs);
    // Both maps take the result: pending_ so that the coming commit writes it, values_ so that
    // reads agree with it.
    mine->second = merged;
    values_.insert_or_assign(key, merged);
  }
}

std::vector<StoreNotice> KeyValueStore::notices() const {
  std::vector<StoreNotice> lines = notices_;
  if (backend_)
    for (StoreNotice& line : backend_->laterNotices()) lines.push_back(std::move(line));
  if (!replaced_.empty()) {
    std::string keys;
    for (const std::string& key : replaced_) keys += (keys.empty() ? "" : ", ") + key;
    lines.push_back({"store.values_replaced", {{"keys", keys}}});
  }
  // unsaved() is true only after a backend has refused a commit, so backend_ is not null when
  // writable() is called.
  if (unsaved() && backend_->writable()) lines.push_back({busy_ ? "store.waiting" : "store.not_saving", {}});
  return lines;
}

void KeyValueStore::addNotice(StoreNotice notice) { notices_.push_back(std::move(notice)); }

}  // namespace railhead
