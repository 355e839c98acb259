// Progress codes written by hand, as a player could paste them: the format is fixed (codes already
// copied out of the game must keep reading), so this test writes codes with its own small
// encoder, and each carried value outside its key's range must refuse the whole code.
#include "state/ProgressCode.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

#include "state/Keys.h"

namespace railhead {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// "RH1." + base64url (no padding) of the JSON list + "." + FNV-1a of that text in 8 hex digits.
std::string codeOf(const nlohmann::json& values) {
  const std::string bytes = values.dump();
  std::string body;
  uint32_t bits = 0;
  int count = 0;
  for (unsigned char c : bytes) {
    bits = (bits << 8) | c;
    for (count += 8; count >= 6;) body += kAlphabet[(bits >> (count -= 6)) & 63];
  }
  if (count > 0) body += kAlphabet[(bits << (6 - count)) & 63];
  uint32_t check = 2166136261u;
  for (unsigned char c : body) check = (check ^ c) * 16777619u;
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08x", check);
  return "RH1." + body + "." + hex;
}

nlohmann::json valuesOf(const std::string& code) {
  const std::string body = code.substr(4, code.rfind('.') - 4);
  std::string bytes;
  uint32_t bits = 0;
  int count = 0;
  for (char c : body) {
    bits = (bits << 6) | static_cast<uint32_t>(kAlphabet.find(c));
    if ((count += 6) >= 8) bytes += static_cast<char>((bits >> (count -= 8)) & 0xff);
  }
  return nlohmann::json::parse(bytes);
}

// Where a key sits in the code's list: the one place that changes when only that key does.
size_t placeOf(const SavedKey& key) {
  KeyValueStore before, after;
  after.setInt(key.name, key.defaultInt == key.max ? key.min : key.max);
  const nlohmann::json a = valuesOf(progressCode(before)), b = valuesOf(progressCode(after));
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return i;
  ADD_FAILURE() << key.name << " is not carried";
  return 0;
}

TEST(ProgressCodes, AValueOutsideItsKeysRangeRefusesTheWholeCode) {
  KeyValueStore played;
  played.setInt(keys::CurrentCash.name, 4200);
  const nlohmann::json good = valuesOf(progressCode(played));
  ASSERT_TRUE(readProgressCode(codeOf(good)).ok()) << "the test's encoder must write what the game reads";

  struct Case {
    const SavedKey& key;
    int value;
    bool taken;
  };
  const Case cases[] = {
      {keys::LevelsUnlocked, keys::LevelsUnlocked.max, true},
      {keys::LevelsUnlocked, keys::LevelsUnlocked.max + 1, false},
      {keys::LevelsUnlocked, -1, false},
      {keys::TMLevelsUnlocked, keys::TMLevelsUnlocked.max + 1, false},
      {keys::CurrentTrain, keys::CurrentTrain.max + 1, false},
      {keys::Music, 2, false},
      {keys::CurrentCash, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key.name) + " = " + std::to_string(c.value));
    nlohmann::json values = good;
    values[placeOf(c.key)] = c.value;
    const ProgressReading reading = readProgressCode(codeOf(values));
    EXPECT_EQ(reading.ok(), c.taken);
    if (c.taken) continue;
    EXPECT_EQ(reading.refusal, ProgressReading::Refusal::BadValue);
    EXPECT_EQ(reading.badKey, c.key.name);
    EXPECT_EQ(reading.badValue, std::to_string(c.value));
    EXPECT_TRUE(reading.values.empty());
  }
}

// The level records ride at the end of the list as one text of "index:value" pairs; a code
// written before there were records (one value shorter) still reads and leaves them alone.
TEST(ProgressCodes, LevelRecordsTravelAsOneTextAndOlderCodesLeaveThemAlone) {
  KeyValueStore played;
  played.setInt(keys::DrivingBestTime[2].name, 812);
  played.setInt(keys::TMMedal[0].name, 3);
  const nlohmann::json values = valuesOf(progressCode(played));
  const std::string records = values.back().get<std::string>();
  EXPECT_NE(records.find(":812"), std::string::npos) << records;

  KeyValueStore here;
  here.setInt(keys::DrivingBestTime[5].name, 900);
  nlohmann::json older = values;
  older.erase(older.size() - 1);
  ProgressReading reading = readProgressCode(codeOf(older));
  ASSERT_TRUE(reading.ok());
  applyProgress(here, reading);
  EXPECT_EQ(here.getInt(keys::DrivingBestTime[5].name), 900);
  EXPECT_FALSE(here.hasKey(keys::DrivingBestTime[2].name));

  // The code's records replace the device's: one it does not name is removed.
  reading = readProgressCode(codeOf(values));
  ASSERT_TRUE(reading.ok());
  applyProgress(here, reading);
  EXPECT_EQ(here.getInt(keys::DrivingBestTime[2].name), 812);
  EXPECT_EQ(here.getInt(keys::TMMedal[0].name), 3);
  EXPECT_FALSE(here.hasKey(keys::DrivingBestTime[5].name));

  // A records text that cannot be read refuses the whole code.
  for (nlohmann::json bad : {nlohmann::json("0:0"), nlohmann::json("0:5,0:6"), nlohmann::json("9999:1"),
                             nlohmann::json("0"), nlohmann::json("x:1"), nlohmann::json(5)}) {
    nlohmann::json changed = values;
    changed.back() = bad;
    SCOPED_TRACE(bad.dump());
    reading = readProgressCode(codeOf(changed));
    EXPECT_EQ(reading.refusal, ProgressReading::Refusal::BadValue);
    EXPECT_EQ(reading.badKey, "records");
  }
}

}  // namespace
}  // namespace railhead
