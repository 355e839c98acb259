#include "platform/ui/TextTable.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace railhead::testing {
namespace {

struct Tables {
  Tables() {
    write("en", R"({"score": "Score: {points}", "hello": "Hello", "bye": "Bye"})");
    write("de", R"({"score": "Punkte: {points}", "hello": "Hallo"})");
    write("xx", R"(["not", "an", "object"])");
  }
  void write(const char* code, const char* text) { std::ofstream(dir.file(std::string(code) + ".json")) << text; }
  TempDir dir;
};

TEST(TextTable, ReadsTheChosenLanguageFallingBackToEnglishThenToTheKey) {
  Tables t;
  TextTable table(t.dir.path().string());
  EXPECT_EQ(table.language(), "en");
  EXPECT_EQ(table.format("score", {{"points", "7"}}), "Score: 7");
  ASSERT_TRUE(table.setLanguage("de"));
  EXPECT_EQ(table.format("score", {{"points", "7"}}), "Punkte: 7");
  EXPECT_EQ(table.text("bye"), "Bye");          // German lacks it: English
  EXPECT_EQ(table.text("nowhere"), "nowhere");  // no file has it: the key shows
  // A language without a file, or with a broken one, leaves the choice as it was.
  EXPECT_FALSE(table.setLanguage("fr"));
  EXPECT_FALSE(table.setLanguage("xx"));
  EXPECT_EQ(table.language(), "de");
  EXPECT_EQ(table.text("hello"), "Hallo");
  // ...but the table remembers what was asked for, for a host that fetches the file then.
  EXPECT_EQ(table.wanted(), "xx");
  ASSERT_TRUE(table.setLanguage("en"));
  EXPECT_EQ(table.wanted(), "en");
}

TEST(TextTable, FillsEveryPlaceholderAndLeavesUnknownOnesAsWritten) {
  EXPECT_EQ(TextTable::fill("{a} and {b}, {a} again", {{"a", "1"}, {"b", "2"}}), "1 and 2, 1 again");
  EXPECT_EQ(TextTable::fill("{a} of {missing} {", {{"a", "1"}}), "1 of {missing} {");
}

TEST(TextTable, WritesTheKeyedLabelsOfTheLiveSceneWhenItStartsAndWhenTheLanguageChanges) {
  Tables t;
  TextTable table(t.dir.path().string());  // a system outlives the engine it is added to
  EngineFixture f;
  f.engine.addSystem(table);
  Text *keyed = nullptr, *plain = nullptr;
  f.load([&](Scene& s) {
    keyed = &s.createObject("Score").add<Text>();
    keyed->key = "score";
    keyed->args = {"points=3"};
    plain = &s.createObject("Name").add<Text>();
    plain->text = "Ann";
  });
  EXPECT_EQ(keyed->text, "Score: 3");
  table.setLanguage("de");
  EXPECT_EQ(keyed->text, "Punkte: 3");
  EXPECT_EQ(plain->text, "Ann");  // what the game writes itself is left alone
}

}  // namespace
}  // namespace railhead::testing
