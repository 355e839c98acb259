/*
 * Turns a won run into a medal and merges it into the level's stored records. keepRecord judges
 * the run, reads the old records, then writes just the values that the run improves. Times and
 * distances are rounded to whole units before they are compared, so a difference too small to
 * store does not count. A level number indexes the key lists, and a level outside a list has no
 * record of that kind.
 */
#include "state/LevelRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"

namespace railhead {

namespace {

// Null for a level outside the list, which is also how an empty list, such as TM's stops, answers
// for every level.
const SavedKey* keyOf(std::span<const SavedKey> keys, int level) {
  if (level < 0 || static_cast<size_t>(level) >= keys.size()) return nullptr;
  return &keys[static_cast<size_t>(level)];
}

std::optional<int32_t> readOne(const KeyValueStore& store, const SavedKey* key) {
  if (!key || !store.hasKey(key->name)) return std::nullopt;
  // Below every record's range: what an unreadable text reads as, so that it is dropped too.
  constexpr int32_t kUnreadable = -1;
  int32_t value = store.getInt(key->name, kUnreadable);
  if (key->holds(value)) return value;
  if (value != kUnreadable)
    logWarning("store: the record " + std::string(key->name) + " holds " + std::to_string(value) + ", outside " +
               std::to_string(key->min) + " to " + std::to_string(key->max) + "; the level has no such record");
  store.noteReplaced(key->name);
  return std::nullopt;
}

int32_t centimetresOf(double metres) {
  return static_cast<int32_t>(std::lround(std::clamp(metres, 0.0, keys::kMaxRecordStopCm / 100.0) * 100.0));
}

}  // namespace

int32_t tenthsOf(double seconds) {
  // Clamped before rounding so that the result stays within the record's range: 48.26 s becomes
  // 483, and 0.02 s becomes 1.
  return static_cast<int32_t>(std::lround(std::clamp(seconds * 10.0, 1.0, double{keys::kMaxRecordTenths})));
}

Medal medalOf(const LevelRun& run, double parSeconds) {
  // Both sides are rounded first: with a par of 60 s, a run of 60.04 s gives 600 and keeps par,
  // while 60.06 s gives 601 and earns bronze, however good the stop.
  if (tenthsOf(run.seconds) > tenthsOf(parSeconds)) return Medal::Bronze;
  // Judged as the panel shows it, to a tenth of a metre: "2.0 m" earns gold.
  if (run.stopMetres && std::lround(*run.stopMetres * 10.0) > std::lround(kGoldStopMetres * 10.0)) return Medal::Silver;
  return Medal::Gold;
}

LevelRecord readRecord(const KeyValueStore& store, const RecordKeys& keys, int level) {
  LevelRecord record;
  record.tenths = readOne(store, keyOf(keys.times, level));
  record.stopCm = readOne(store, keyOf(keys.stops, level));
  if (auto medal = readOne(store, keyOf(keys.medals, level))) record.medal = static_cast<Medal>(*medal);
  return record;
}

RecordOutcome keepRecord(KeyValueStore& store, const RecordKeys& keys, int level, const LevelRun& run,
                         double parSeconds) {
  RecordOutcome outcome;
  outcome.medal = medalOf(run, parSeconds);
  outcome.best = readRecord(store, keys, level);
  const SavedKey* timeKey = keyOf(keys.times, level);
  // The time key decides for the whole run: without it no stop or medal is written either, though
  // the caller still gets the run's medal.
  if (!timeKey) {
    logWarning("records: no record keys for level " + std::to_string(level) + "; the win is not recorded");
    return outcome;
  }
  LevelRecord& best = outcome.best;
  int32_t tenths = tenthsOf(run.seconds);
  if (!best.tenths || tenths < *best.tenths) {
    // Must come before best.tenths is assigned: a first time is stored but is no new record.
    outcome.newRecord = outcome.newRecord || best.tenths.has_value();
    best.tenths = tenths;
    store.setInt(timeKey->name, tenths);
  }
  if (const SavedKey* stopKey = keyOf(keys.stops, level); stopKey && run.stopMetres) {
    int32_t cm = centimetresOf(*run.stopMetres);
    if (!best.stopCm || cm < *best.stopCm) {
      outcome.newRecord = outcome.newRecord || best.stopCm.has_value();
      best.stopCm = cm;
      store.setInt(stopKey->name, cm);
    }
  }
  // None ranks below every medal, so a first win writes one; a better medal alone leaves newRecord
  // as it was.
  if (const SavedKey* medalKey = keyOf(keys.medals, level); medalKey && outcome.medal > best.medal) {
    best.medal = outcome.medal;
    store.setInt(medalKey->name, static_cast<int32_t>(outcome.medal));
  }
  return outcome;
}

std::string clockText(int32_t tenths, std::string_view decimalPoint) {
  tenths = std::max(tenths, 0);
  int32_t minutes = tenths / 600;
  // For 1234 tenths, 2 minutes leave 34 tenths, which give 3 seconds and a last digit of 4:
  // "2:03.4".
  int32_t seconds = tenths % 600 / 10;
  char whole[24];
  if (minutes == 0)
    std::snprintf(whole, sizeof whole, "%d", seconds);
  else
    std::snprintf(whole, sizeof whole, "%d:%02d", minutes, seconds);
  return whole + std::string(decimalPoint) + std::to_string(tenths % 10) + (minutes == 0 ? " s" : "");
}

std::string metresText(double metres, std::string_view decimalPoint) {
  int32_t tenths = static_cast<int32_t>(std::lround(std::clamp(metres, 0.0, keys::kMaxRecordStopCm / 100.0) * 10.0));
  return std::to_string(tenths / 10) + std::string(decimalPoint) + std::to_string(tenths % 10);
}

}  // namespace railhead
