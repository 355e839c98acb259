#pragma once
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"

namespace railhead {

// Where the lines sit in the label's rectangle.
enum class TextAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// A text label: its text, drawn in the game's font at `fontSize` canvas units, wrapped to its
// rectangle. A label with a `key` is written from the text table in the player's language
// (TextTable), its placeholders filled from `args` ("count=3").
class Text final : public Graphic {
 public:
  std::string text;
  std::string key;
  std::vector<std::string> args;
  float fontSize = 32.0f;
  TextAlignment alignment = TextAlignment::MiddleCenter;
};

}  // namespace railhead
