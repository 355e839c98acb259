/*
 * Breaks a text into lines greedily and, when the style allows, repeats this at smaller sizes
 * until the result fits its box. layout() picks the size and breakLines() rebuilds lines_ from
 * nothing for it. The lines are byte ranges, so they only make sense together with the text they
 * were made from.
 */
#include "render/TextLayout.h"

#include <algorithm>

#include "render/Utf8.h"

namespace railhead {

float TextLayout::widest() const {
  float w = 0;
  for (const Line& l : lines_) w = std::max(w, l.width);
  return w;
}

// Leaves at least one line, even for an empty text. A zero in previous means no kerning, as at the
// start of a line.
void TextLayout::breakLines(const FontAtlas& atlas, std::string_view text, FontFace face, float size, float boxWidth,
                            bool wrap) {
  lines_.clear();
  size_t lineBegin = 0, at = 0;
  size_t lastSpace = std::string_view::npos;  // where the current line could break
  float width = 0, widthAtSpace = 0;
  uint32_t previous = 0;
  while (at < text.size()) {
    size_t here = at;
    uint32_t cp = nextCodepoint(text, at);
    if (cp == '\n') {
      lines_.push_back({lineBegin, here, width});
      lineBegin = at;
      lastSpace = std::string_view::npos;
      width = 0;
      previous = 0;
      continue;
    }
    const Glyph* g = atlas.glyph(face, cp);
    float advance = (g ? g->advance : 0.0f) + (previous ? atlas.kerning(face, previous, cp) : 0.0f);
    advance *= size;
    // A space never forces a break itself; the width before it is kept as the line's width should
    // the break fall there.
    if (cp == ' ') {
      lastSpace = here;
      widthAtSpace = width;
    } else if (wrap && width + advance > boxWidth && here > lineBegin) {
      if (lastSpace != std::string_view::npos) {
        // Break at the last space: the word in progress starts the next line.
        lines_.push_back({lineBegin, lastSpace, widthAtSpace});
        lineBegin = lastSpace + 1;
        // Goes back to the start of the unfinished word so that it is measured again from width
        // zero. The space, one byte long, belongs to neither line.
        at = lineBegin;
      } else {
        // One word wider than the box: break inside it.
        lines_.push_back({lineBegin, here, width});
        lineBegin = here;
        at = here;
      }
      lastSpace = std::string_view::npos;
      width = 0;
      previous = 0;
      continue;
    }
    width += advance;
    previous = cp;
  }
  lines_.push_back({lineBegin, text.size(), width});
  // A line's trailing spaces take no room.
  for (Line& l : lines_) {
    size_t end = l.end;
    while (end > l.begin && text[end - 1] == ' ') {
      const Glyph* g = atlas.glyph(face, ' ');
      l.width -= g ? g->advance * size : 0.0f;
      --end;
    }
    l.end = end;
  }
}

void TextLayout::layout(const FontAtlas& atlas, std::string_view text, const TextStyle& style, float boxWidth,
                        float boxHeight) {
  size_ = style.size;
  for (;;) {
    lineHeight_ = atlas.lineHeight(style.face) * size_ * style.lineSpacing;
    breakLines(atlas, text, style.face, size_, boxWidth, style.wrap);
    bool fits = height() <= boxHeight + 0.5f && widest() <= boxWidth + 0.5f;
    // Each retry is 8% smaller, and the clamp below lands exactly on half the size, which ends the
    // loop: 24 goes to 22.08, 20.3 and so on down to 12, ten tries at most. Half a pixel of
    // overflow counts as fitting.
    if (fits || !style.shrinkToFit || size_ <= style.size * 0.5f) return;
    size_ = std::max(style.size * 0.5f, size_ * 0.92f);
  }
}

}  // namespace railhead
