/*
 * Checks how a sheet of equal tiles is loaded and looked up by number, using plain grey PNGs that
 * the tests write themselves. A file is accepted only if it divides into whole tiles, and a number
 * outside the sheet gives no tile.
 */
#include "render/LevelPictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include <stb/stb_image_write.h>

namespace railhead {
namespace {

// Writes an RGB picture to the system's temporary folder, replacing any of the same name, and
// returns its path.
std::string picture(const std::string& name, int width, int height) {
  std::string path = (std::filesystem::temp_directory_path() / name).string();
  std::vector<uint8_t> rgb(static_cast<size_t>(width * height * 3), 128);
  stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3);
  return path;
}

TEST(LevelPicturesTest, TilesAreFoundByNumberAndNumbersPastTheSheetAreRefused) {
  LevelPictures sheet;
  std::string error;
  ASSERT_TRUE(sheet.load(picture("railhead-two-tiles.png", 2 * LevelPictures::kTileWidth, LevelPictures::kTileHeight), error))
      << error;
  auto second = sheet.tile(1);
  ASSERT_TRUE(second.has_value());
  // Tile 1 is the right half, 0.5 to 1.0 across. The strict comparisons demand corners set
  // slightly inside those edges.
  EXPECT_GT(second->first.x, 0.5f);
  EXPECT_LT(second->second.x, 1.0f);
  // A sprite name in a scene can ask for any number: those past the sheet draw nothing.
  EXPECT_FALSE(sheet.tile(2).has_value());
  EXPECT_FALSE(sheet.tile(-1).has_value());
}

TEST(LevelPicturesTest, AMissingFileOrOneNotMadeOfWholeTilesIsRefusedAndNamed) {
  LevelPictures sheet;
  std::string error;
  EXPECT_FALSE(sheet.load("/nonexistent/levels.png", error));
  EXPECT_NE(error.find("/nonexistent/levels.png"), std::string::npos);
  std::string odd = picture("railhead-odd-tiles.png", LevelPictures::kTileWidth + 7, LevelPictures::kTileHeight);
  EXPECT_FALSE(sheet.load(odd, error));
  EXPECT_NE(error.find("not whole tiles"), std::string::npos);
  EXPECT_FALSE(sheet.tile(0).has_value());
}

}  // namespace
}  // namespace railhead
