/*
 * Turns shapes and text into groups of four vertices, each carrying its own colour, shape and
 * clip, so that one shader can draw them all in the order they were added. The current clip is
 * copied into the vertices, and changing it affects only what is added afterwards. text() first
 * fills layout_, then glyphs() places the characters from it, once more for a shadow, and leaves
 * the final pen position for the caller.
 */
#include "render/UiBatch.h"

#include <algorithm>
#include <cmath>

#include "render/MeshData.h"
#include "render/Utf8.h"

namespace railhead {

namespace {
// With y downwards the usual rotation formula turns clockwise: 90 degrees takes a point right of
// the pivot to below it.
Vec2 turned(Vec2 p, const ScreenTurn& turn) {
  if (turn.degrees == 0) return p;
  float a = glm::radians(turn.degrees), c = std::cos(a), s = std::sin(a);
  Vec2 d = p - turn.pivot;
  return turn.pivot + Vec2(d.x * c - d.y * s, d.x * s + d.y * c);
}
}  // namespace

// Corners go round from the top left, the order the renderer's index pattern (0 1 2, 0 2 3)
// expects. Only positions are turned; the uv stays with its corner, so rounded edges are still
// worked out in the unturned rectangle.
void UiBatch::quad(Vec2 topLeft, Vec2 bottomRight, Vec2 uv0, Vec2 uv1, uint32_t colour, Vec4 shape,
                   const ScreenTurn& turn) {
  vertices_.push_back({turned(topLeft, turn), uv0, colour, shape, clip_});
  vertices_.push_back({turned(Vec2(bottomRight.x, topLeft.y), turn), Vec2(uv1.x, uv0.y), colour, shape, clip_});
  vertices_.push_back({turned(bottomRight, turn), uv1, colour, shape, clip_});
  vertices_.push_back({turned(Vec2(topLeft.x, bottomRight.y), turn), Vec2(uv0.x, uv1.y), colour, shape, clip_});
}

void UiBatch::rect(const ScreenRect& r, Vec4 colour, float cornerRadius, const ScreenTurn& turn) {
  if (r.width <= 0 || r.height <= 0 || colour.a <= 0) return;
  Vec2 half(r.width / 2, r.height / 2);
  float radius = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
  // Half a pixel of margin so the edge's smoothing is not cut off.
  Vec2 pad(0.5f);
  // The uv is the distance from the centre in pixels and grows by the same margin as the corners,
  // while the shape keeps the true half size: a 100 by 40 rectangle has uv up to (50.5, 20.5) and
  // a half size of (50, 20).
  quad(Vec2(r.x, r.y) - pad, Vec2(r.x + r.width, r.y + r.height) + pad, -half - pad, half + pad, packColour(colour),
       Vec4(0, half.x, half.y, radius), turn);
}

void UiBatch::picture(const ScreenRect& r, Vec2 uv0, Vec2 uv1, Vec4 colour, const ScreenTurn& turn) {
  if (r.width <= 0 || r.height <= 0 || colour.a <= 0) return;
  quad(Vec2(r.x, r.y), Vec2(r.x + r.width, r.y + r.height), uv0, uv1, packColour(colour), Vec4(2, 0, 0, 0), turn);
}

void UiBatch::pie(const ScreenRect& r, float fraction, Vec4 colour) {
  fraction = std::clamp(fraction, 0.0f, 1.0f);
  if (fraction <= 0 || colour.a <= 0) return;
  Vec2 centre(r.x + r.width / 2, r.y + r.height / 2), half(r.width / 2, r.height / 2);
  // Where a ray from the centre leaves the rectangle, `turn` of a full turn clockwise from up.
  auto edge = [&](float turn) {
    float a = turn * 2.0f * 3.14159265f;
    Vec2 d(std::sin(a), -std::cos(a));
    // The nearer side wins. A direction along one axis never meets the sides parallel to it, so
    // that distance becomes huge instead of a division by zero: in a 200 by 100 rectangle straight
    // up gives 50 and straight right 100.
    float t = std::min(std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f,
                       std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f);
    return centre + d * t;
  };
  // Each slice is a quad folded into a triangle; the shape is a box far larger than the slice,
  // so its edge is never smoothed away.
  uint32_t c = packColour(colour);
  Vec4 solid(0, 1e6f, 1e6f, 0);
  // A full turn has 48 slices and a quarter 12; the smallest part still gets one.
  const int slices = std::max(1, static_cast<int>(std::ceil(fraction * 48)));
  for (int i = 0; i < slices; ++i) {
    Vec2 a = edge(fraction * static_cast<float>(i) / slices), b = edge(fraction * static_cast<float>(i + 1) / slices);
    // Repeating b keeps four vertices per slice: the first triangle is the slice and the second
    // has no area. The zero uv is the centre of the huge box, well inside its edge.
    for (Vec2 p : {centre, a, b, b}) vertices_.push_back({p, Vec2(0), c, solid, clip_});
  }
}

bool UiBatch::icon(const FontAtlas& atlas, const ScreenRect& r, uint32_t codepoint, Vec4 colour,
                   const ScreenTurn& turn) {
  const Glyph* g = atlas.glyph(FontFace::Icons, codepoint);
  if (!g) return false;
  // An invisible icon still counts as found, so false means only that the glyph is missing.
  if (colour.a <= 0) return true;
  float size = std::min(r.width, r.height);
  Vec2 centre(r.x + r.width / 2, r.y + r.height / 2);
  quad(centre + Vec2(g->left, g->top) * size, centre + Vec2(g->right, g->bottom) * size, Vec2(g->u0, g->v0),
       Vec2(g->u1, g->v1), packColour(colour), Vec4(1, 0, 0, 0), turn);
  return true;
}

void UiBatch::glyphs(const FontAtlas& atlas, std::string_view text, const TextStyle& style, const ScreenRect& r,
                     Vec2 offset, uint32_t colour, Vec4 shape, const ScreenTurn& turn) {
  float size = layout_.size();
  float block = layout_.height();
  float y = r.y;
  // A block taller than its box spills out equally above and below when centred.
  if (style.vertical == VerticalAlign::Middle) y += (r.height - block) / 2;
  else if (style.vertical == VerticalAlign::Bottom) y += r.height - block;
  float ascent = atlas.ascent(style.face) * size;
  // Centre the glyphs' ascent-and-descent band in each line's height.
  float lead = (layout_.lineHeight() - atlas.lineHeight(style.face) * size) / 2;
  for (const TextLayout::Line& line : layout_.lines()) {
    float x = r.x;
    if (style.horizontal == HorizontalAlign::Center) x += (r.width - line.width) / 2;
    else if (style.horizontal == HorizontalAlign::Right) x += r.width - line.width;
    // Each line starts on whole pixels; the advances after that are not rounded.
    Vec2 pen(std::round(x), std::round(y + lead + ascent));
    uint32_t previous = 0;
    for (size_t at = line.begin; at < line.end;) {
      uint32_t cp = nextCodepoint(text, at);
      const Glyph* g = atlas.glyph(style.face, cp);
      // A character the font lacks takes no room and leaves the kerning pair as it was.
      if (!g) continue;
      if (previous) pen.x += atlas.kerning(style.face, previous, cp) * size;
      // A glyph without width, such as a space, only moves the pen.
      if (g->right > g->left)
        quad(pen + offset + Vec2(g->left, g->top) * size, pen + offset + Vec2(g->right, g->bottom) * size,
             Vec2(g->u0, g->v0), Vec2(g->u1, g->v1), colour, shape, turn);
      pen.x += g->advance * size;
      previous = cp;
    }
    // Overwritten line by line, so the last line's end remains. It leaves out the offset, so the
    // shadow's pass gives the same point as the text's own.
    penEnd_ = Vec2(pen.x, y + lead);
    y += layout_.lineHeight();
  }
}

void UiBatch::text(const FontAtlas& atlas, const ScreenRect& r, std::string_view text, const TextStyle& style,
                   Vec4 colour, bool shadow, const ScreenTurn& turn) {
  // Done before the transparency test, so lastLayout() is current even for a text that is not
  // drawn.
  layout_.layout(atlas, text, style, r.width, r.height);
  if (colour.a <= 0) return;
  // The shader takes this off its edge threshold, 0.5 to 0.48 for bold, which thickens the
  // strokes.
  float weight = style.face == FontFace::Bold ? 0.02f : 0.0f;
  if (shadow) {
    // The shadow comes first so that it lies beneath the text. At 24 pixels it drops 1.44 and
    // moves 0.72 to the right; small text still gets a drop of a full pixel.
    float drop = std::max(1.0f, layout_.size() * 0.06f);
    glyphs(atlas, text, style, r, Vec2(drop * 0.5f, drop), packColour(Vec4(0, 0, 0, 0.45f * colour.a)),
           Vec4(1, 0.12f, weight + 0.04f, 0), turn);
  }
  glyphs(atlas, text, style, r, Vec2(0), packColour(colour), Vec4(1, 0, weight, 0), turn);
}

}  // namespace railhead
