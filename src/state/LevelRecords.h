#pragma once
// Each level's records: the player's best time, in driving the closest stop to the final
// platform's stop mark, and the best medal, kept in the store (the keys are in state/Keys.h).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "state/Keys.h"

namespace railhead {

class KeyValueStore;

// Bronze for finishing, silver for a time within the level's par, gold for par and, in driving,
// a stop within kGoldStopMetres of the mark (in TM par alone earns gold: it has no stop).
enum class Medal : int32_t { None = 0, Bronze = 1, Silver = 2, Gold = 3 };
inline constexpr double kGoldStopMetres = 2.0;

// What a won level measured: its clock, and in driving how far from the mark the train stood.
struct LevelRun {
  double seconds = 0.0;
  std::optional<double> stopMetres;
};

// Where a mode keeps its records, one key per level of each kind; TM has no stops.
struct RecordKeys {
  std::span<const SavedKey> times, stops, medals;
};
inline constexpr RecordKeys kDrivingRecords{keys::DrivingBestTime, keys::DrivingBestStop, keys::DrivingMedal};
inline constexpr RecordKeys kTMRecords{keys::TMBestTime, {}, keys::TMMedal};

// A level's records as the store holds them (tenths of a second, centimetres).
struct LevelRecord {
  std::optional<int32_t> tenths, stopCm;
  Medal medal = Medal::None;
};

Medal medalOf(const LevelRun& run, double parSeconds);

// A record that cannot be read (a text, a value outside its key's range) is logged, named in the
// store's notices and read as none, so the next win writes a good one over it. A level the keys
// do not have reads as no record.
LevelRecord readRecord(const KeyValueStore& store, const RecordKeys& keys, int level);

struct RecordOutcome {
  Medal medal = Medal::None;  // the run's own
  bool newRecord = false;     // it bettered a time or stop the level already had
  LevelRecord best;           // the records after the run
};
// Writes each record the run betters (a first win sets them all) and returns what it earned.
RecordOutcome keepRecord(KeyValueStore& store, const RecordKeys& keys, int level, const LevelRun& run,
                         double parSeconds);

// A time as the panels show it: "48.3 s" under a minute, else "1:05.0", with the language's
// decimal point.
std::string clockText(int32_t tenths, std::string_view decimalPoint = ".");
// Metres to one decimal: "1.5".
std::string metresText(double metres, std::string_view decimalPoint = ".");
// Seconds in whole tenths, rounded (a run never records 0).
int32_t tenthsOf(double seconds);

}  // namespace railhead
