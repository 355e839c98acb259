#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace railhead {

// The menu's level previews: one picture holding a 160 x 90 tile per level (the driving levels,
// then the TM levels, eight to a row; scripts/level-previews draws it from the levels
// themselves). Read from <assets>/pictures/levels.png the first time a preview is drawn, so
// the menu's first frame never waits for it; a missing or unreadable file is logged once and
// the previews draw as plain rectangles.
class LevelPictures {
 public:
  static constexpr int kTileWidth = 160;
  static constexpr int kTileHeight = 90;

  // The loaded sheet, read on first use; null when there is none.
  static const LevelPictures* get();

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& rgba() const { return rgba_; }
  // Texture coordinates (top-left, bottom-right) of tile `index`, none past the sheet's end.
  std::optional<std::pair<Vec2, Vec2>> tile(int index) const;

  // Reads a sheet from a PNG file; false (and nothing changed) when it cannot be read or is not
  // made of whole tiles.
  bool load(const std::string& path, std::string& error);

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> rgba_;
};

}  // namespace railhead
