/*
 * Draws a face out of rounded rectangles, picking its colours and hair style from the number
 * alone, so the same number gives the same person each time. Parts are laid out in fractions of a
 * centred square and painted back to front: disc, long hair, shirt, neck, collar, face, front hair
 * or cap, then eyes and mouth. Changing that order changes what covers what.
 */
#include "render/Portraits.h"

#include <algorithm>
#include <array>

namespace railhead {

namespace {

Vec4 hex(uint32_t rgb) {
  return Vec4(static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
              static_cast<float>(rgb & 0xff) / 255.0f, 1.0f);
}

constexpr std::array<uint32_t, 6> backgrounds = {0x3a7ca5, 0xd68c45, 0x4f9d69, 0x7d5ba6, 0xc1666b, 0x2f8f9d};
constexpr std::array<uint32_t, 5> skins = {0xf1c9a5, 0xd9a066, 0x8d5a3b, 0xffdfc4, 0xb97a4f};
constexpr std::array<uint32_t, 5> hairs = {0x3e2723, 0xf3c54a, 0x1b1b1b, 0xb5542d, 0x8d8d8d};
constexpr std::array<uint32_t, 6> shirts = {0xf4e04d, 0x1d4f91, 0xe0322a, 0xf5f5f5, 0x2e7d32, 0x263238};
enum class Hair { Short, Long, Bun, Cap };
constexpr std::array<Hair, 4> styles = {Hair::Cap, Hair::Long, Hair::Short, Hair::Bun};
constexpr uint32_t capColour = 0x1d2a4a, eyeColour = 0x2b2e33, mouthColour = 0x9c3b32;

}  // namespace

void drawPortrait(UiBatch& out, const ScreenRect& r, int n, Vec4 tint, const ScreenTurn& turn) {
  // Negative numbers share portrait 0, which also keeps the unsigned indices below small.
  size_t k = static_cast<size_t>(std::max(n, 0));
  float s = std::min(r.width, r.height);
  float x0 = r.x + (r.width - s) / 2, y0 = r.y + (r.height - s) / 2;
  // A part given in fractions of the square: left, top, width, height, corner radius.
  auto part = [&](float x, float y, float w, float h, float radius, uint32_t colour) {
    out.rect({x0 + x * s, y0 + y * s, w * s, h * s}, hex(colour) * tint, radius * s, turn);
  };
  Hair style = styles[k % styles.size()];
  // Skin and hair both repeat every five numbers by their strides; the k / 5 term moves the hair
  // on by one each time, so the pairs change. For n = 7 the skin index is 22 % 5 = 2 and the hair
  // index is (14 + 1) % 5 = 0.
  uint32_t skin = skins[(k * 3 + 1) % skins.size()], hair = hairs[(k * 2 + k / 5) % hairs.size()];
  uint32_t shirt = shirts[(k + 1) % shirts.size()];

  part(0, 0, 1, 1, 0.5f, backgrounds[k % backgrounds.size()]);
  // Goes down before the face and shirt so that it shows only around them.
  if (style == Hair::Long) part(0.27f, 0.2f, 0.46f, 0.56f, 0.2f, hair);
  // Shoulders, cut flat where the disc narrows.
  out.setClip({x0, y0, s, 0.9f * s});
  part(0.18f, 0.68f, 0.64f, 0.4f, 0.2f, shirt);
  out.clearClip();
  part(0.43f, 0.56f, 0.14f, 0.16f, 0.05f, skin);                    // neck
  part(0.41f, 0.68f, 0.18f, 0.06f, 0.03f, 0xffffff);               // collar
  part(0.31f, 0.22f, 0.38f, 0.44f, 0.19f, skin);                    // face
  part(0.28f, 0.40f, 0.06f, 0.1f, 0.03f, skin);                     // ears
  part(0.66f, 0.40f, 0.06f, 0.1f, 0.03f, skin);
  // The face starts at 0.22 and the hair at 0.18, so this has to follow the face to cover the top
  // of the forehead.
  switch (style) {
    case Hair::Short:
      part(0.30f, 0.18f, 0.40f, 0.14f, 0.07f, hair);
      break;
    case Hair::Long:
      part(0.30f, 0.18f, 0.40f, 0.12f, 0.06f, hair);
      break;
    case Hair::Bun:
      part(0.42f, 0.08f, 0.16f, 0.14f, 0.07f, hair);
      part(0.30f, 0.18f, 0.40f, 0.12f, 0.06f, hair);
      break;
    // The cap hides the hair entirely, so the chosen hair colour goes unused in this style.
    case Hair::Cap:
      part(0.29f, 0.16f, 0.42f, 0.15f, 0.07f, capColour);
      part(0.27f, 0.28f, 0.46f, 0.05f, 0.025f, capColour);           // the brim
      part(0.46f, 0.2f, 0.08f, 0.05f, 0.02f, 0xf4c430);               // the badge
      break;
  }
  part(0.40f, 0.41f, 0.05f, 0.05f, 0.025f, eyeColour);
  part(0.55f, 0.41f, 0.05f, 0.05f, 0.025f, eyeColour);
  part(0.45f, 0.54f, 0.10f, 0.03f, 0.015f, mouthColour);
}

}  // namespace railhead
