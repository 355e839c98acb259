/*
 * Lays out text against the installed fonts and checks where lines break, how far a caption
 * shrinks and where the drawn glyphs land. The layout tests read back line ranges, widths and the
 * chosen size, while the batch test measures the vertices that drawing produced. All take their
 * glyphs from one shared atlas, built on first use. Positions and widths are compared with a
 * tolerance, as glyph shapes depend on the fonts found.
 */
#include "render/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "render/IconNames.h"
#include "render/UiBatch.h"

namespace railhead {
namespace {

// One bake of the installed fonts for every test here.
const FontAtlas& atlas() {
  // The lambda runs on the first call only, so a failed bake is reported in whichever test asks
  // for the atlas first.
  static FontAtlas a = [] {
    FontAtlas built;
    std::string error;
    EXPECT_TRUE(built.build(FontSources::findInstalled(), error)) << error;
    EXPECT_EQ(error, "");
    return built;
  }();
  return a;
}

std::vector<std::string> linesOf(std::string_view text, const TextLayout& layout) {
  std::vector<std::string> out;
  // begin and end are offsets into the text that was laid out, so the caller must pass that same
  // text.
  for (const auto& l : layout.lines()) out.emplace_back(text.substr(l.begin, l.end - l.begin));
  return out;
}

TEST(FontAtlas, EveryIconNameHasItsSymbol) {
  for (const IconName& icon : iconNames()) EXPECT_NE(atlas().glyph(FontFace::Icons, icon.codepoint), nullptr) << icon.name;
  EXPECT_EQ(iconCodepoint("LOCK"), iconCodepoint("lock"));
  EXPECT_EQ(iconCodepoint("no such picture"), 0u);
}

TEST(TextLayout, BreaksLinesAtSpacesAtNewlinesAndInsideOverlongWords) {
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  const float size = 20;
  for (const Case& c : {Case{"one two three", 1000, {"one two three"}},
                        Case{"one two three", 80, {"one two", "three"}},
                        Case{"one\ntwo", 1000, {"one", "two"}},
                        Case{"", 100, {""}},
                        Case{"Wwwwwwwwwwwwwwwwwwww", 60, {}}}) {
    SCOPED_TRACE(c.text);
    TextStyle style;
    style.size = size;
    style.shrinkToFit = false;
    TextLayout layout;
    layout.layout(atlas(), c.text, style, c.width, 1000);
    for (const auto& line : layout.lines()) EXPECT_LE(line.width, c.width + 0.5f);
    // An empty list marks the overlong word, whose cuts depend on the font. The empty text is
    // different: it expects one empty line.
    if (!c.lines.empty()) EXPECT_EQ(linesOf(c.text, layout), c.lines);
    else EXPECT_GT(layout.lines().size(), 2u);  // the word is cut into pieces, none too wide
  }
}

TEST(TextLayout, ShrinksALongCaptionToItsBoxButNotBelowHalfSize) {
  TextStyle style;
  style.size = 40;
  TextLayout layout;
  layout.layout(atlas(), "Level complete", style, 200, 60);
  EXPECT_LT(layout.size(), 40.0f);
  EXPECT_LE(layout.height(), 60.5f);
  EXPECT_LE(layout.widest(), 200.5f);

  // Shrinking stops at half the style's size, 40 / 2 = 20, whether or not the caption fits by
  // then.
  layout.layout(atlas(), "A caption far too long for a box this small to hold", style, 40, 20);
  EXPECT_FLOAT_EQ(layout.size(), 20.0f);

  style.shrinkToFit = false;
  layout.layout(atlas(), "Level complete", style, 200, 60);
  EXPECT_FLOAT_EQ(layout.size(), 40.0f);
}

TEST(UiBatch, TextSitsWhereItsAlignmentSaysAndReadsUtf8) {
  UiBatch batch;
  TextStyle style;
  style.size = 30;
  style.horizontal = HorizontalAlign::Center;
  style.vertical = VerticalAlign::Middle;
  // The centre is 100 + 400 / 2 = 300 across and 100 + 200 / 2 = 200 vertically, the values
  // expected below.
  ScreenRect box{100, 100, 400, 200};
  batch.text(atlas(), box, "Zoë", style, Vec4(1));
  ASSERT_EQ(batch.quadCount(), 3u);  // one glyph per character, the accented one included
  // The edges start inside out, so the first vertex replaces all four.
  float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
  for (const UiVertex& v : batch.vertices()) {
    left = std::min(left, v.position.x);
    right = std::max(right, v.position.x);
    top = std::min(top, v.position.y);
    bottom = std::max(bottom, v.position.y);
  }
  // Centred in the box within the glyphs' own margins.
  EXPECT_NEAR((left + right) / 2, 300.0f, 6.0f);
  EXPECT_NEAR((top + bottom) / 2, 200.0f, 8.0f);

  batch.clear();
  // The literal is split because "\xffb" would be read as a single hex escape.
  batch.text(atlas(), box, "a\xff" "b", style, Vec4(1));  // a broken byte shows as one "?"
  EXPECT_EQ(batch.quadCount(), 3u);
}

}  // namespace
}  // namespace railhead
