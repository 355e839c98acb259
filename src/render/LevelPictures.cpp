/*
 * Loads the sheet of level previews once and turns a level's index into texture coordinates on it.
 * The first get() finds the path, decodes the file and keeps the result for the rest of the run;
 * tile() then only does arithmetic on the stored size.
 */
#include "render/LevelPictures.h"

#include <cstdlib>
#include <memory>

#include <stb/stb_image.h>

#include "platform/base/Log.h"
#include "platform/base/ProgramFiles.h"

namespace railhead {

namespace {

std::string sheetPath() {
  // A variable that is set but empty counts as unset.
  if (const char* assets = std::getenv("RAILHEAD_ASSETS_DIR"); assets && *assets)
    return std::string(assets) + "/pictures/levels.png";
  return installedAssetsFolder() + "/pictures/levels.png";
}

}  // namespace

const LevelPictures* LevelPictures::get() {
  // A failed load is kept as null too, so the file is not tried again and the warning appears
  // once.
  static const std::unique_ptr<LevelPictures> sheet = [] {
    auto s = std::make_unique<LevelPictures>();
    std::string error;
    if (!s->load(sheetPath(), error)) {
      logWarning("level previews: " + error + "; the level select shows plain cards");
      s.reset();
    }
    return s;
  }();
  return sheet.get();
}

bool LevelPictures::load(const std::string& path, std::string& error) {
  int w = 0, h = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds; channels receives the file's own count and
  // is not used.
  stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!pixels) {
    error = "cannot read " + path + " (" + (stbi_failure_reason() ? stbi_failure_reason() : "unknown") + ")";
    return false;
  }
  // Checked before any member is written, so a rejected file leaves an earlier sheet intact.
  if (w <= 0 || h <= 0 || w % kTileWidth != 0 || h % kTileHeight != 0) {
    stbi_image_free(pixels);
    error = path + " is " + std::to_string(w) + "x" + std::to_string(h) + ", not whole tiles of " +
            std::to_string(kTileWidth) + "x" + std::to_string(kTileHeight);
    return false;
  }
  width_ = w;
  height_ = h;
  rgba_.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  stbi_image_free(pixels);
  return true;
}

std::optional<std::pair<Vec2, Vec2>> LevelPictures::tile(int index) const {
  const int columns = width_ / kTileWidth, rows = height_ / kTileHeight;
  // With nothing loaded columns is 0, and returning here avoids dividing by it below.
  if (index < 0 || columns <= 0 || index >= columns * rows) return std::nullopt;
  // On a sheet 1280 wide there are 8 columns, so index 10 is column 2, row 1, with its corner at
  // (320, 90).
  const float x = static_cast<float>((index % columns) * kTileWidth), y = static_cast<float>((index / columns) * kTileHeight);
  // Half a texel in, so filtering never reaches the neighbouring tile.
  const Vec2 size(static_cast<float>(width_), static_cast<float>(height_));
  return std::make_pair(Vec2(x + 0.5f, y + 0.5f) / size, Vec2(x + kTileWidth - 0.5f, y + kTileHeight - 0.5f) / size);
}

}  // namespace railhead
