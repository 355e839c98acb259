#include "platform/scenefile/SceneDocument.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace railhead {
namespace {

// The loader's reader must take exactly the files nlohmann takes, to exactly its values: the
// field codecs and every message after it see nlohmann values built from what it read.
void expectSameAsNlohmann(const std::string& text) {
  SceneDocument doc;
  bool ours = doc.parse(text);
  Json theirs = Json::parse(text, nullptr, false);
  ASSERT_EQ(ours, !theirs.is_discarded()) << "text: " << text;
  if (!ours) return;
  Json mine = toJson(doc.root());
  EXPECT_EQ(mine, theirs) << "text: " << text;
  EXPECT_EQ(mine.dump(), theirs.dump()) << "text: " << text;  // the same kinds of number too
}

TEST(SceneDocument, ReadsAndRefusesWhatNlohmannReadsAndRefuses) {
  const char* cases[] = {
      // Numbers: kinds, limits of 64 bits, exponents, the grammar's refusals.
      "[0, -0, 7, -7, 1.5, -0.25, 1e2, 1E+2, 2.5e-3, 123456789012345678, 0.1, 3.14159265358979]",
      "[9223372036854775807, 9223372036854775808, -9223372036854775808, -9223372036854775809]",
      "[18446744073709551615, 18446744073709551616, 99999999999999999999999, 1e308, 1e-400, 4.9e-324]",
      "[1.7976931348623157e308, 123456789012345678901234567890e-10, 0.000000000000000000000000001]",
      "1e309", "-1e309", "01", "1.", ".5", "-", "+1", "1e", "1e+", "0x10", "NaN", "Infinity", "--1", "1.5e3.2",
      // Texts: escapes, characters beyond ASCII, broken UTF-8 and surrogates.
      R"(["a\"b\\c\/d\b\f\n\r\t", "\u00e9\u4e2d\ud83d\ude00", "caf\u00C9", "", "é中😀"])",
      R"("\ud83d")", R"("\ude00")", R"("\ud83dx")", R"("\ud83d\u0041")", R"("\x")", R"("\u12")", "\"a\tb\"",
      "\"\xc3\"", "\"\xc0\xaf\"", "\"\xed\xa0\x80\"", "\"\xf4\x90\x80\x80\"", "\"\xff\"", "\"\x80\"", "\"abc",
      // Structure: duplicates, order, empties, whitespace, what may follow.
      R"({"b": 1, "a": 2, "b": 3, "c": {"z": [], "y": {}}})", " \t\r\n{ \"k\" : [ 1 , 2 ] } \n", "{}", "[]",
      "[1,]", "{\"a\":1,}", "[1 2]", "{\"a\" 1}", "{1: 2}", "[1]]", "[1] x", "", "   ", "nul", "true false",
      "[true, false, null]", "\xef\xbb\xbf{\"bom\": true}", "\xef\xbb{}", "{\"a\":\"b\"}\x00",
  };
  for (const char* text : cases) expectSameAsNlohmann(text);
}

// Scene-like text cut, doubled and overwritten at random places, as a careless editor or a
// damaged disk would leave it.
TEST(SceneDocument, AgreesWithNlohmannOnDamagedScenes) {
  const std::string scene = R"({"templates": {"Post": {"name": "Post", "components": [{"type": "Lamp", "level": 2}]}},
    "objects": [{"name": "A", "id": "a", "position": [1, -2.5, 3e1], "tag": "Caf\u00e9",
      "children": [{"template": "Post", "active": false, "scale": 0.5}]}, {"name": "B\n", "x": null}]})";
  const char pieces[] = "{}[]\",:\\0123456789.eE+-tfnul \n\xc3\xa9";
  std::mt19937 random(11);
  for (int i = 0; i < 3000; ++i) {
    std::string text = scene;
    for (int edits = 1 + int(random() % 3); edits > 0; --edits) {
      size_t at = random() % text.size();
      switch (random() % 3) {
        case 0: text.erase(at, 1 + random() % 4); break;
        case 1: text.insert(at, 1, pieces[random() % (sizeof(pieces) - 1)]); break;
        default: text[at] = pieces[random() % (sizeof(pieces) - 1)]; break;
      }
      if (text.empty()) text.push_back('{');
    }
    expectSameAsNlohmann(text);
    if (HasFatalFailure()) return;
  }
}

TEST(SceneDocument, RefusesValuesNestedDeeperThanItsLimit) {
  auto nested = [](int depth) { return std::string(size_t(depth), '[') + std::string(size_t(depth), ']'); };
  SceneDocument fits, deep;
  EXPECT_TRUE(fits.parse(nested(SceneDocument::kMaxDepth)));
  EXPECT_FALSE(deep.parse(nested(SceneDocument::kMaxDepth + 1)));
  EXPECT_TRUE(deep.tooDeep());
  SceneDocument far;  // far past it: refused without running out of stack
  EXPECT_FALSE(far.parse(nested(100000)));
}

}  // namespace
}  // namespace railhead
