#pragma once
#include "platform/scene/Component.h"
#include "platform/base/Math.h"
#include "platform/ui/Rect.h"

namespace railhead {

class Engine;

// The root of a user-interface tree drawn over the whole screen. Layout sizes and offsets below
// it are in canvas units, designed for `referenceResolution`; on the real screen one unit is
// scaleFactor() pixels.
//
// The reference resolution is turned to the screen's orientation before scaling, so a layout
// made for a landscape phone keeps its widget sizes on a portrait one (anchors then spread it
// over the other shape). `matchWidthOrHeight` blends between fitting the width (0) and the
// height (1), geometrically.
//
// Canvases are drawn, and hit, in `sortOrder` (higher on top); equal orders go by scene order.
class Canvas final : public Component {
 public:
  Vec2 referenceResolution{1920.0f, 1080.0f};
  float matchWidthOrHeight = 0.5f;
  int sortOrder = 0;

  // Pixels per canvas unit on a screen of the given size.
  float scaleFactor(Vec2 screenSize) const;
  // Pixels per canvas unit on the current screen.
  float scaleFactor() const;
  // The whole current screen.
  Rect screenRect() const;
};

// The screen that user interfaces lay out on: the size the host reports to Input, or, where no
// Input runs (tests, tools), 1920x1080.
Vec2 uiScreenSize(const Engine& engine);

}  // namespace railhead
