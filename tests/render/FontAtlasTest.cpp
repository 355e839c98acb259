#include "render/FontAtlas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "render/IconNames.h"
#include "support/TempDir.h"

namespace railhead {
namespace {

// Compares for exact equality, since saving and loading must not round anything. A null glyph ends
// only this helper, so the caller goes on to its next character.
void expectSameGlyph(const Glyph* a, const Glyph* b) {
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->u0, b->u0);
  EXPECT_EQ(a->v1, b->v1);
  EXPECT_EQ(a->left, b->left);
  EXPECT_EQ(a->bottom, b->bottom);
  EXPECT_EQ(a->advance, b->advance);
}

// The letters of the game's languages and of Latin Extended-A have glyphs of their own, never
// the "?" of a letter the atlas lacks; bold takes the regular glyphs past Latin-1.
TEST(FontAtlas, LatinOneAndExtendedAHaveTheirOwnGlyphs) {
  FontAtlas atlas;
  std::string error;
  ASSERT_TRUE(atlas.loadOrBuild(FontSources::findInstalled(), error)) << error;
  const Glyph* unknown = atlas.glyph(FontFace::Regular, '?');
  for (uint32_t c : {0xe4u, 0xdfu, 0xf1u, 0xbfu, 0x107u, 0x142u, 0x151u, 0x17eu}) {
    EXPECT_NE(atlas.glyph(FontFace::Regular, c), unknown) << std::hex << c;
    EXPECT_GT(atlas.glyph(FontFace::Regular, c)->advance, 0.0f) << std::hex << c;
  }
  EXPECT_NE(atlas.glyph(FontFace::Bold, 0xe4), atlas.glyph(FontFace::Regular, 0xe4));  // a bold ä
  EXPECT_EQ(atlas.glyph(FontFace::Bold, 0x151), atlas.glyph(FontFace::Regular, 0x151));
  EXPECT_EQ(atlas.glyph(FontFace::Regular, 0x2603), unknown);  // past what is baked
}

TEST(FontAtlas, ABakedAtlasReadsBackAsBakedAndADamagedOneIsRefused) {
  testing::TempDir dir;
  FontSources sources = FontSources::findInstalled();
  sources.baked.clear();
  FontAtlas baked;
  std::string error;
  ASSERT_TRUE(baked.build(sources, error)) << error;
  const std::string path = dir.file("fonts.atlas");
  ASSERT_TRUE(baked.save(path, error)) << error;

  FontAtlas read;
  ASSERT_TRUE(read.load(path, error)) << error;
  EXPECT_EQ(read.width(), baked.width());
  EXPECT_EQ(read.height(), baked.height());
  EXPECT_EQ(read.pixels(), baked.pixels());
  for (FontFace face : {FontFace::Regular, FontFace::Bold}) {
    for (char c : std::string("Railhead 1000 ?")) expectSameGlyph(read.glyph(face, c), baked.glyph(face, c));
    EXPECT_EQ(read.kerning(face, 'A', 'V'), baked.kerning(face, 'A', 'V'));
    EXPECT_EQ(read.lineHeight(face), baked.lineHeight(face));
  }
  for (const IconName& icon : iconNames())
    expectSameGlyph(read.glyph(FontFace::Icons, icon.codepoint), baked.glyph(FontFace::Icons, icon.codepoint));

  // Cut short, or not an atlas at all: refused with the reason, and the atlas stays as it was.
  auto size = std::filesystem::file_size(path);
  std::filesystem::resize_file(path, size - 10);
  EXPECT_FALSE(read.load(path, error));
  EXPECT_NE(error.find(path), std::string::npos);
  std::ofstream(path, std::ios::trunc) << "not an atlas at all";
  EXPECT_FALSE(read.load(path, error));
  EXPECT_EQ(read.pixels(), baked.pixels());

  // A start-up that finds no usable baked atlas bakes the faces and says so.
  sources.baked = path;
  FontAtlas fallback;
  // Emptied because the refused loads left their reasons here, and the message checked below must
  // come from loadOrBuild.
  error.clear();
  // Success with a message: here the text reports the fallback, not a failure.
  EXPECT_TRUE(fallback.loadOrBuild(sources, error));
  EXPECT_EQ(fallback.pixels(), baked.pixels());
  EXPECT_NE(error.find("baked the faces instead"), std::string::npos);
}

}  // namespace
}  // namespace railhead
