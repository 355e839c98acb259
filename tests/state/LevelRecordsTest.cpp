#include "state/LevelRecords.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"
#include "state/Keys.h"

namespace railhead {
namespace {

constexpr double kPar = 60.0;

TEST(LevelRecords, MedalsFollowParAndTheStop) {
  struct Case {
    double seconds;
    std::optional<double> stop;
    Medal medal;
  } cases[] = {
      {75.0, 0.5, Medal::Bronze},         // over par: a close stop earns nothing more
      {60.04, 5.0, Medal::Silver},        // par, to the tenth shown
      {59.0, 2.0, Medal::Gold},           // par and within 2 m
      {59.0, 2.04, Medal::Gold},          // 2.0 m as the panel shows it
      {59.0, 2.2, Medal::Silver},
      {60.2, std::nullopt, Medal::Bronze},  // TM: par alone earns gold
      {42.0, std::nullopt, Medal::Gold},
  };
  for (const Case& c : cases)
    EXPECT_EQ(medalOf(LevelRun{c.seconds, c.stop}, kPar), c.medal) << c.seconds << " s";
}

TEST(LevelRecords, AWinKeepsOnlyWhatItBetters) {
  KeyValueStore store;
  struct Win {
    LevelRun run;
    bool newRecord;
    Medal medal;
    int32_t bestTenths, bestCm, bestMedal;  // the store's after it
  } wins[] = {
      // The first win sets every record but is no "new record": there was none to beat.
      {{70.0, 12.5}, false, Medal::Bronze, 700, 1250, 1},
      {{55.55, 1.5}, true, Medal::Gold, 556, 150, 3},
      // Slower and farther: nothing replaced, and the medal kept is the best one won.
      {{90.0, 30.0}, false, Medal::Bronze, 556, 150, 3},
      // Slower but closer: the stop alone is a record.
      {{58.0, 0.4}, true, Medal::Gold, 556, 40, 3},
  };
  for (const Win& win : wins) {
    SCOPED_TRACE(std::to_string(win.run.seconds) + " s");
    RecordOutcome outcome = keepRecord(store, kDrivingRecords, 3, win.run, kPar);
    EXPECT_EQ(outcome.newRecord, win.newRecord);
    EXPECT_EQ(outcome.medal, win.medal);
    EXPECT_EQ(store.getInt("DrivingBestTime3"), win.bestTenths);
    EXPECT_EQ(store.getInt("DrivingBestStop3"), win.bestCm);
    EXPECT_EQ(store.getInt("DrivingMedal3"), win.bestMedal);
  }
  // TM keeps a time and a medal, no stop; another level's records are its own.
  keepRecord(store, kTMRecords, 3, {40.0, std::nullopt}, kPar);
  EXPECT_EQ(store.getInt("TMBestTime3"), 400);
  EXPECT_FALSE(store.hasKey("DrivingBestStop4"));
  EXPECT_EQ(readRecord(store, kTMRecords, 3).stopCm, std::nullopt);
}

TEST(LevelRecords, AnUnreadableRecordIsDroppedWithANotice) {
  Log::setConsoleEcho(false);
  KeyValueStore store;
  store.setString("DrivingBestTime2", "fast");
  store.setInt("DrivingBestStop2", -5);
  store.setInt("DrivingMedal2", 7);
  LevelRecord record = readRecord(store, kDrivingRecords, 2);
  EXPECT_EQ(record.tenths, std::nullopt);
  EXPECT_EQ(record.stopCm, std::nullopt);
  EXPECT_EQ(record.medal, Medal::None);
  ASSERT_FALSE(store.notices().empty());
  const StoreNotice notice = store.notices().back();
  EXPECT_EQ(notice.key, "store.values_replaced");
  ASSERT_EQ(notice.args.size(), 1u);
  for (const char* key : {"DrivingBestTime2", "DrivingBestStop2", "DrivingMedal2"})
    EXPECT_NE(notice.args[0].second.find(key), std::string::npos) << notice.args[0].second;
  // The next win writes good records over them; a level the keys do not have records nothing.
  keepRecord(store, kDrivingRecords, 2, {80.0, 3.0}, kPar);
  EXPECT_EQ(store.getInt("DrivingBestTime2"), 800);
  EXPECT_EQ(readRecord(store, kDrivingRecords, 2).medal, Medal::Bronze);
  for (int level : {-1, kDrivingLevels}) {
    EXPECT_EQ(keepRecord(store, kDrivingRecords, level, {10.0, 0.0}, kPar).best.tenths, std::nullopt);
    EXPECT_EQ(readRecord(store, kDrivingRecords, level).medal, Medal::None);
  }
}

// Another copy of the game (a second tab) that changed keys before this copy's write.
class OtherCopy final : public StoreBackend {
 public:
  explicit OtherCopy(StoreEntries changed) : changed_(std::move(changed)) {}
  StoreEntries load() override { return {}; }
  bool apply(const std::vector<Change>&, std::string&) override { return true; }
  std::optional<Elsewhere> changedElsewhere(bool beforeWrite) override {
    if (!beforeWrite || changed_.empty()) return std::nullopt;
    return Elsewhere{{}, std::exchange(changed_, {})};
  }

 private:
  StoreEntries changed_;
};

TEST(LevelRecords, TwoCopiesMergeToTheBetterRecord) {
  // The other tab won the same levels meanwhile: faster in driving with silver, slower in TM.
  KeyValueStore store(std::make_unique<OtherCopy>(
      StoreEntries{{"DrivingBestTime1", 650}, {"DrivingMedal1", 2}, {"TMBestTime0", 340}, {"DrivingBestStop1", 90}}));
  store.setMergeRule(savedKeyMerge);
  store.setInt("DrivingBestTime1", 700);
  store.setInt("DrivingMedal1", 1);
  store.setInt("DrivingBestStop1", 40);
  store.setInt("TMBestTime0", 300);
  store.commitFrame();
  EXPECT_EQ(store.getInt("DrivingBestTime1"), 650);
  EXPECT_EQ(store.getInt("DrivingMedal1"), 2);
  EXPECT_EQ(store.getInt("DrivingBestStop1"), 40);
  EXPECT_EQ(store.getInt("TMBestTime0"), 300);
}

}  // namespace
}  // namespace railhead
