#pragma once
#include "platform/scene/Component.h"
#include "platform/base/Math.h"
#include "platform/ui/Rect.h"

namespace railhead {

class Engine;

// The screen a user interface lays out on: its size in pixels, its density (pixels per
// density-independent pixel) and the part of it clear of notches and rounded corners.
struct UiScreen {
  Vec2 size{1920.0f, 1080.0f};
  float density = 1.0f;
  Rect safe{Vec2(0.0f), Vec2(1920.0f, 1080.0f)};

  bool portrait() const { return size.y > size.x; }
  // The whole screen at density 1, nothing cut off.
  static UiScreen plain(Vec2 size) { return UiScreen{size, 1.0f, Rect{Vec2(0.0f), size}}; }
};

// The root of a user-interface tree drawn over the whole screen. Layout sizes and offsets below
// it are in canvas units, designed for `referenceResolution`; on the real screen one unit is
// scaleFactor() pixels.
//
// The reference resolution is turned to the screen's orientation before scaling, so a layout
// made for a landscape phone keeps its widget sizes on a portrait one (anchors then spread it
// over the other shape). `matchWidthOrHeight` blends between fitting the width (0) and the
// height (1), geometrically. The fit is made in density-independent pixels, so a phone with
// three pixels to the dp shows the same layout as one with one, three times as sharp.
//
// `minDpPerUnit` keeps a unit from shrinking below that many dp on a small screen: the layout
// then keeps the sizes a finger and an eye need and has fewer units to spread over.
//
// Canvases are drawn, and hit, in `sortOrder` (higher on top); equal orders go by scene order.
class Canvas final : public Component {
 public:
  Vec2 referenceResolution{1920.0f, 1080.0f};
  float matchWidthOrHeight = 0.5f;
  float minDpPerUnit = 0.0f;
  int sortOrder = 0;
  // Its buttons can be reached with the arrow keys (a gamepad's D-pad) and pressed with Enter
  // (A): a menu's canvas, not a level's, whose arrows and A drive the train.
  bool keyNavigation = false;

  // Pixels per canvas unit on a screen.
  float scaleFactor(const UiScreen& screen) const;
  float scaleFactor(Vec2 screenSize) const { return scaleFactor(UiScreen::plain(screenSize)); }
  // Pixels per canvas unit on the current screen.
  float scaleFactor() const;
  // The whole current screen.
  Rect screenRect() const;
};

// The screen that user interfaces lay out on: what the host reports to Input, or, where no
// Input runs (tests, tools), 1920x1080 at density 1.
UiScreen uiScreen(const Engine& engine);
// The same screen as drawn into a picture of another size (the safe part scaled with it).
UiScreen uiScreen(const Engine& engine, Vec2 drawnSize);
Vec2 uiScreenSize(const Engine& engine);

}  // namespace railhead
