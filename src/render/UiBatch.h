#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "render/FontAtlas.h"
#include "render/TextLayout.h"
#include "platform/base/Math.h"

namespace railhead {

// A rectangle on the screen in pixels, from the top-left corner, y downwards.
struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;
};

// Rotation of a widget about a point, in degrees clockwise on the screen.
struct ScreenTurn {
  float degrees = 0;
  Vec2 pivot{0, 0};
};

struct UiVertex {
  Vec2 position;
  Vec2 uv;           // rectangles: pixels from the centre; glyphs: atlas coordinates
  uint32_t colour;   // RGBA8
  Vec4 shape;        // x: 0 rectangle, 1 glyph, 2 level picture (uv: picture sheet);
                     // rectangles: half size, corner radius; glyphs: softness (0 crisp), weight shift
  Vec4 clip;         // pixels outside (left, top, right, bottom) are not drawn
};

// The UI of one frame as quads in drawing order: rounded rectangles and distance-field
// glyphs share one vertex list and one texture (level pictures a second one), so the whole UI
// is a single draw call.
class UiBatch {
 public:
  void clear() {
    vertices_.clear();
    clip_ = noClip();
  }
  // What the following quads are cut to (a filled image's shown part, a sweep's parent).
  void setClip(const ScreenRect& r) { clip_ = Vec4(r.x, r.y, r.x + r.width, r.y + r.height); }
  void clearClip() { clip_ = noClip(); }
  const std::vector<UiVertex>& vertices() const { return vertices_; }
  size_t quadCount() const { return vertices_.size() / 4; }

  // A filled rectangle with rounded corners (radius clamped to half the shorter side).
  void rect(const ScreenRect& r, Vec4 colour, float cornerRadius = 0, const ScreenTurn& turn = {});
  // Part of the level picture sheet (texture coordinates uv0 top-left to uv1), tinted.
  void picture(const ScreenRect& r, Vec2 uv0, Vec2 uv1, Vec4 colour, const ScreenTurn& turn = {});
  // A pie of `r` filled clockwise from the top, `fraction` of the way round.
  void pie(const ScreenRect& r, float fraction, Vec4 colour);
  // An icon glyph centred in `r`, as large as its shorter side; false when the font lacks it.
  bool icon(const FontAtlas& atlas, const ScreenRect& r, uint32_t codepoint, Vec4 colour, const ScreenTurn& turn = {});
  // A text laid out in `r`. A shadow (a soft dark copy below) keeps light text readable over
  // the 3D scene.
  void text(const FontAtlas& atlas, const ScreenRect& r, std::string_view text, const TextStyle& style, Vec4 colour,
            bool shadow = false, const ScreenTurn& turn = {});
  // The text's layout as the last text() call made it (for carets and tests).
  const TextLayout& lastLayout() const { return layout_; }
  // Where the pen ends after the last laid-out line of the last text() call, in pixels.
  Vec2 lastPenEnd() const { return penEnd_; }

 private:
  void quad(Vec2 topLeft, Vec2 bottomRight, Vec2 uv0, Vec2 uv1, uint32_t colour, Vec4 shape, const ScreenTurn& turn);
  void glyphs(const FontAtlas& atlas, std::string_view text, const TextStyle& style, const ScreenRect& r, Vec2 offset,
              uint32_t colour, Vec4 shape, const ScreenTurn& turn);

  static Vec4 noClip() { return Vec4(-1e9f, -1e9f, 1e9f, 1e9f); }

  std::vector<UiVertex> vertices_;
  Vec4 clip_ = noClip();
  TextLayout layout_;
  Vec2 penEnd_{0, 0};
};

}  // namespace railhead
