#pragma once
#include <string_view>
#include <vector>

#include "render/FontAtlas.h"

namespace railhead {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  float size = 24.0f;  // pixels per em
  FontFace face = FontFace::Regular;
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  bool wrap = true;
  // Shrinks the text (down to half its size) until it fits its box, so a long caption never
  // spills over the widgets beside it.
  bool shrinkToFit = true;
  float lineSpacing = 1.0f;
};

// A text broken into lines for a box: where each line starts and ends in the text, how wide
// it is, and the size the text ended up at. Reused from frame to frame without allocating.
class TextLayout {
 public:
  struct Line {
    size_t begin, end;  // byte range in the text, without the break
    float width;        // pixels
  };

  void layout(const FontAtlas& atlas, std::string_view text, const TextStyle& style, float boxWidth, float boxHeight);

  const std::vector<Line>& lines() const { return lines_; }
  float size() const { return size_; }
  float lineHeight() const { return lineHeight_; }
  float height() const { return lineHeight_ * static_cast<float>(lines_.size()); }
  float widest() const;

 private:
  void breakLines(const FontAtlas& atlas, std::string_view text, FontFace face, float size, float boxWidth, bool wrap);

  std::vector<Line> lines_;
  float size_ = 0, lineHeight_ = 0;
};

}  // namespace railhead
