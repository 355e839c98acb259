#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace railhead {

enum class ImageType { Simple, Filled };
// How a Filled image shows its fill amount: from the left edge, from the bottom edge, or
// clockwise round from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

// A rectangle filled with a colour, or with a picture tinted by that colour.
class Image final : public Graphic {
 public:
  // The picture's name ("" draws the plain colour).
  std::string sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // The shown part of a Filled image, 0 (nothing) to 1 (all); values outside are drawn clamped.
  float fillAmount = 1.0f;
  // Rounded corners, in canvas units (0: square).
  float cornerRadius = 0.0f;
};

}  // namespace railhead
