/*
 * Maps picture names to glyphs of the icon font through one constant table. A lookup walks the
 * entries in order, ignoring case, and gives back the first match's codepoint, or 0 for a name
 * without a glyph. drawPicture branches on that 0, so no entry may use it.
 */
#include "render/IconNames.h"

#include <array>
#include <cctype>

namespace railhead {

namespace {

// The size is written out, so a new entry needs a higher count: too many entries do not compile,
// too few leave nameless ones with codepoint 0. Names may share a glyph, as next and skip do.
constexpr std::array<IconName, 70> table = {{
    {"lock", 0xe897},          {"unlock", 0xe898},        {"star", 0xe838},
    {"star_empty", 0xe83a},    {"pause", 0xe034},         {"play", 0xe037},
    {"stop", 0xe047},          {"fast_forward", 0xe01f},  {"home", 0xe88a},
    {"refresh", 0xe5d5},       {"restart", 0xe042},       {"settings", 0xe8b8},
    {"horn", 0xef49},          {"bell", 0xe7f4},          {"light_on", 0xe0f0},
    {"light_off", 0xe90f},     {"door", 0xeb4f},          {"camera", 0xe04b},
    {"screenshot", 0xe412},    {"music_on", 0xe405},      {"music_off", 0xe440},
    {"sound_on", 0xe050},      {"sound_off", 0xe04f},     {"cash", 0xe227},
    {"coin", 0xe263},          {"warning", 0xe002},       {"arrow_left", 0xe5c4},
    {"arrow_right", 0xe5c8},   {"arrow_up", 0xe316},      {"arrow_down", 0xe313},
    {"chevron_left", 0xe5cb},  {"chevron_right", 0xe5cc}, {"brake", 0xe925},
    {"engine", 0xe8ac},        {"train", 0xe570},         {"tram", 0xe571},
    {"junction", 0xe0b6},      {"fork_left", 0xeba0},     {"fork_right", 0xebac},
    {"signal", 0xe565},        {"uncouple", 0xe16f},      {"couple", 0xe157},
    {"close", 0xe5cd},         {"check", 0xe5ca},         {"next", 0xe044},
    {"skip", 0xe044},          {"video", 0xe63a},         {"gift", 0xe8f6},
    {"shop", 0xe8cc},          {"person", 0xe7fd},        {"avatar", 0xe853},
    {"edit", 0xe3c9},          {"trophy", 0xea23},        {"flag", 0xe153},
    {"speed", 0xe9e4},         {"timer", 0xe425},         {"info", 0xe88e},
    {"help", 0xe887},          {"exit", 0xe879},          {"menu", 0xe5d2},
    {"touch", 0xe913},         {"swipe", 0xe9ec},         {"map", 0xe55b},
    {"station", 0xe576},       {"plus", 0xe145},          {"minus", 0xe15b},
    {"language", 0xe894},      {"graphics", 0xe429},      {"left_hand", 0xe764},
    {"motion", 0xe068},
}};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // tolower is undefined for negative values other than EOF, and a plain char can be negative for
  // bytes above 127, hence the casts.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

// The span views the static table without copying, so it stays valid for the whole run.
std::span<const IconName> iconNames() { return table; }

uint32_t iconCodepoint(std::string_view pictureName) {
  for (const IconName& icon : table)
    if (sameIgnoringCase(icon.name, pictureName)) return icon.codepoint;
  return 0;
}

}  // namespace railhead
