/*
 * Writes store entries to JSON and reads them back, then feeds the reader damaged or unusual text.
 * A read yields the entries it could keep and one message for each thing dropped, and the tests
 * check both sides, so a loss can be neither silent nor wider than needed.
 */
#include "platform/store/StoreJson.h"

#include <gtest/gtest.h>

#include <string>

namespace railhead {
namespace {

TEST(StoreJson, WhatIsWrittenReadsBackTheSame) {
  StoreEntries entries{{"CurrentCash", 1500},       {"DriverName", "Ann \"the\" Driver\n"},
                       {"Low", INT32_MIN},           {"High", INT32_MAX},
                       {"CompanyName", ""},          {"Ünïcode", "Zoë"}};
  StoreJsonRead read = storeFromJson(storeToJson(entries));
  EXPECT_FALSE(read.damaged());
  EXPECT_EQ(read.entries, entries);
}

// A damaged item keeps every entry that can still be read; only the rest is dropped.
TEST(StoreJson, UnreadableEntriesAreDroppedAloneAndNamed) {
  struct Case {
    const char* text;
    size_t kept;
    size_t dropped;
  };
  // Text that does not parse as one whole object keeps nothing and counts as a single drop, even
  // when an entry before the cut looks complete. Numbers must be whole and fit 32 bits however
  // they are written: 1e0 is kept, while 3e9 exceeds 2147483647 and is dropped.
  const Case cases[] = {
      {"{\"CurrentCash\": 1000, \"Music\": 1}", 2, 0},
      {"{\"CurrentCash\": \"lots\"}", 1, 0},  // a text is a value the store holds
      {"{\"CurrentCash\": 1.5, \"Music\": 1}", 1, 1},
      {"{\"CurrentCash\": 4294967296, \"Music\": true, \"Sound\": null, \"A\": [1], \"B\": {}}", 0, 5},
      {"{\"Neg\": -2147483649, \"Big\": 2147483648, \"Ok\": -2147483648}", 1, 2},
      {"{\"CurrentCash\": 10", 0, 1},  // cut short
      {"[1, 2]", 0, 1},
      {"", 0, 1},
      {"\xff\xfe{}", 0, 1},
      {"{\"CurrentCash\": 1000.0, \"Music\": 1e0, \"Sound\": -0.0, \"Big\": 3e9}", 3, 1},  // whole reals
  };
  for (const Case& c : cases) {
    StoreJsonRead read = storeFromJson(c.text);
    EXPECT_EQ(read.entries.size(), c.kept) << c.text;
    EXPECT_EQ(read.dropped.size(), c.dropped) << c.text;
  }
  StoreJsonRead read = storeFromJson("{\"CurrentCash\": 1.5}");
  // Must stop the test on failure, because the next line indexes the first message.
  ASSERT_EQ(read.dropped.size(), 1u);
  EXPECT_NE(read.dropped[0].find("CurrentCash"), std::string::npos);
}

TEST(StoreJson, AnInvalidTextInANameDoesNotCostTheSave) {
  // The byte 0xFF never occurs in valid UTF-8. Only the name's presence is checked below, not what
  // its text became.
  StoreEntries entries{{"DriverName", std::string("Ann\xff")}, {"CurrentCash", 7}};
  StoreJsonRead read = storeFromJson(storeToJson(entries));
  EXPECT_FALSE(read.damaged());
  EXPECT_EQ(std::get<int32_t>(read.entries.at("CurrentCash")), 7);
  EXPECT_EQ(read.entries.count("DriverName"), 1u);
}


// A value nested thousands deep (a hand edit, a bad copy) is dropped alone, without building it:
// the game starts with everything else the item holds.
TEST(StoreJson, ADeeplyNestedValueIsDroppedAloneWithoutBeingBuilt) {
  // DriverName comes after the nested value, so keeping it shows that reading resumes at the right
  // place.
  for (int depth : {2, 5000, 400000}) {
    std::string deep = "{\"CurrentCash\": 2500, \"a\": " + std::string(static_cast<size_t>(depth), '[') + "1" +
                       std::string(static_cast<size_t>(depth), ']') + ", \"DriverName\": \"Ann\"}";
    StoreJsonRead read = storeFromJson(deep);
    EXPECT_EQ(read.entries, (StoreEntries{{"CurrentCash", 2500}, {"DriverName", "Ann"}})) << depth;
    ASSERT_EQ(read.dropped.size(), 1u) << depth;
    EXPECT_EQ(read.dropped[0], "\"a\": a list is not a whole number of 32 bits or a text");
  }
  std::string objects = "{\"CurrentCash\":2500,\"a\":";
  for (int i = 0; i < 5000; ++i) objects += "{\"a\":";
  // One brace more than the loop opened, to close the outermost object as well.
  objects += "1" + std::string(5001, '}');
  StoreJsonRead read = storeFromJson(objects);
  EXPECT_EQ(read.entries, (StoreEntries{{"CurrentCash", 2500}}));
  EXPECT_EQ(read.dropped, std::vector<std::string>{"\"a\": an object is not a whole number of 32 bits or a text"});
}

}  // namespace
}  // namespace railhead
