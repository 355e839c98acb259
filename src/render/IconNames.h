#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace railhead {

struct IconName {
  std::string_view name;
  uint32_t codepoint;  // in the icon font
};

// Every picture name that is drawn as an icon, and its glyph in the icon font. The one table
// of them: scenes name pictures ("lock", "star", "horn"), this says which symbol each shows.
std::span<const IconName> iconNames();

// The icon font's codepoint for a picture name (exact, case-insensitive), or 0 when the name
// is no icon.
uint32_t iconCodepoint(std::string_view pictureName);

}  // namespace railhead
