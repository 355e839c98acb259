#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace railhead {

// Where the lines sit in the label's rectangle.
enum class TextAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// A text label: its text, drawn in the game's font at `fontSize` canvas units, wrapped to its
// rectangle.
class Text final : public Graphic {
 public:
  std::string text;
  float fontSize = 32.0f;
  TextAlignment alignment = TextAlignment::MiddleCenter;
};

}  // namespace railhead
