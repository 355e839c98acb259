/*
 * Turns a picture name into drawing calls on the UI batch. The name is tried against the fixed
 * shapes, then the icon table, then the prefixes that carry a number, and the first match draws
 * and returns. Numbers beyond the colour and emblem lists wrap around, while a level without a
 * tile gives false and leaves the drawing to the caller.
 */
#include "render/Pictures.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <set>
#include <string>

#include "platform/base/Log.h"
#include "render/IconNames.h"
#include "render/LevelPictures.h"
#include "render/Portraits.h"

namespace railhead {

namespace {

constexpr std::array<Vec4, 8> palette = {{{0.90f, 0.36f, 0.30f, 1}, {0.26f, 0.55f, 0.85f, 1}, {0.30f, 0.70f, 0.42f, 1},
                                          {0.96f, 0.70f, 0.20f, 1}, {0.58f, 0.40f, 0.78f, 1}, {0.20f, 0.70f, 0.72f, 1},
                                          {0.88f, 0.46f, 0.66f, 1}, {0.48f, 0.52f, 0.58f, 1}}};
constexpr std::array<const char*, 8> emblems = {"train", "star", "flag", "trophy", "speed", "map", "tram", "station"};

// "avatar12" with prefix "avatar" gives 12; -1 when the name is not the prefix and a number.
int numbered(std::string_view name, std::string_view prefix) {
  // A bare prefix is refused here, so "avatar" alone can only be the icon of that name.
  if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return -1;
  int n = -1;
  auto digits = name.substr(prefix.size());
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // The whole rest must be digits: "avatar12x" stops early, "avatar-3" parses but is negative, and
  // a number too large for int reports an error. All three give -1.
  return error == std::errc() && end == digits.data() + digits.size() && n >= 0 ? n : -1;
}

Vec4 tinted(Vec4 base, Vec4 tint) { return base * tint; }

ScreenRect inset(const ScreenRect& r, float fraction) {
  // The fraction comes off each side, so 0.18 leaves the middle 64% of the width and height.
  float dx = r.width * fraction, dy = r.height * fraction;
  return {r.x + dx, r.y + dy, r.width - 2 * dx, r.height - 2 * dy};
}

void emblem(UiBatch& out, const FontAtlas* atlas, const ScreenRect& r, Vec4 background, float radius,
            const char* icon, Vec4 tint, const ScreenTurn& turn) {
  // The badge is drawn even without an atlas; only its symbol is left out. The symbol stays white
  // and takes just the opacity from the tint.
  out.rect(r, tinted(background, tint), radius, turn);
  if (atlas) out.icon(*atlas, inset(r, 0.18f), iconCodepoint(icon), Vec4(1, 1, 1, 0.95f * tint.a), turn);
}

}  // namespace

bool drawPicture(UiBatch& out, const FontAtlas* atlas, std::string_view name, const ScreenRect& r, Vec4 colour,
                 float cornerRadius, const ScreenTurn& turn) {
  float shorter = std::min(r.width, r.height);
  if (name == "circle") {
    out.rect(r, colour, shorter / 2, turn);
    return true;
  }
  // A setting's switch as phones draw one: a pill, green with the knob at the right while on,
  // grey with the knob at the left while off, so on and off read at a glance.
  if (name == "switched_on" || name == "switched_off") {
    bool on = name == "switched_on";
    // The largest pill of 1.8 to 1 that fits, centred in r. In a 90 x 90 rectangle it is 90 x 50,
    // with a knob of 40 and a gap of 5, so the knob starts 45 from the left when on and 5 when
    // off.
    float height = std::min(r.height, r.width / 1.8f), width = height * 1.8f;
    ScreenRect track{r.x + (r.width - width) / 2, r.y + (r.height - height) / 2, width, height};
    Vec4 fill = on ? Vec4(0.30f, 0.69f, 0.31f, colour.a) : Vec4(0.45f, 0.48f, 0.52f, colour.a);
    out.rect(track, fill, height / 2, turn);
    float knob = height * 0.8f, gap = (height - knob) / 2;
    ScreenRect disc{on ? track.x + width - gap - knob : track.x + gap, track.y + gap, knob, knob};
    out.rect(disc, Vec4(1.0f, 1.0f, 1.0f, colour.a), knob / 2, turn);
    return true;
  }
  if (uint32_t cp = iconCodepoint(name)) {
    // A known icon counts as drawn even when there is no atlas, which keeps the caller from
    // putting a plain rectangle in its place.
    if (atlas) out.icon(*atlas, r, cp, colour, turn);
    return true;
  }
  if (int n = numbered(name, "avatar"); n >= 0) {
    drawPortrait(out, r, n, colour, turn);
    return true;
  }
  if (int n = numbered(name, "logo"); n >= 0) {
    // The shift by 3 gives a logo another colour than the loco card of the same number: logo0
    // takes palette entry 3, loco0 entry 0.
    emblem(out, atlas, r, palette[static_cast<size_t>(n + 3) % palette.size()], shorter * 0.22f,
           emblems[static_cast<size_t>(n) % emblems.size()], colour, turn);
    return true;
  }
  if (int n = numbered(name, "level"); n >= 0) {
    const LevelPictures* sheet = LevelPictures::get();
    auto tile = sheet ? sheet->tile(n) : std::nullopt;
    // Returns before the warning below, since the name is valid and a sheet that fails to load has
    // its own log line.
    if (!tile) return false;
    out.picture(r, tile->first, tile->second, colour, turn);
    return true;
  }
  if (int n = numbered(name, "loco"); n >= 0) {
    emblem(out, atlas, r, palette[static_cast<size_t>(n) % palette.size()], std::max(cornerRadius, shorter * 0.12f),
           "train", colour, turn);
    return true;
  }
  // Remembers reported names across calls, as a picture may be asked for every frame. The
  // transparent std::less<> lets find take the string_view without building a string.
  static std::set<std::string, std::less<>> logged;
  if (logged.find(name) == logged.end()) {
    logged.emplace(name);
    logWarning("picture \"" + std::string(name) + "\" is not one the renderer knows; drawn as a plain rectangle");
  }
  return false;
}

}  // namespace railhead
