#pragma once
#include "platform/scene/Component.h"
#include "platform/base/Math.h"

namespace railhead {

// What images and text labels share: a colour (r, g, b, a from 0 to 1) and whether the element
// takes presses. A raycast target that is active in the scene catches every press on its
// rectangle, so it also shields whatever is drawn beneath it (a shown panel keeps the touches
// meant for the buttons under it).
class Graphic : public Component {
 public:
  Vec4 color{1.0f};
  bool raycastTarget = true;
};

}  // namespace railhead
