#pragma once
#include <optional>

#include "platform/scene/Component.h"
#include "platform/base/Math.h"
#include "platform/ui/Rect.h"

namespace railhead {

class Canvas;
class Engine;
struct UiScreen;

// The layout rectangle of a user-interface element, relative to its parent element's rectangle
// (or to the screen, for an element right under a canvas or a canvas itself).
//
// The anchors are fractions of the parent rectangle (0,0 its bottom-left, 1,1 its top-right).
// Equal anchors pin the element to one point of the parent; different anchors stretch it with
// the parent. The element's size is the anchors' span plus `sizeDelta`; its `pivot` (a fraction
// of its own rectangle) sits at the anchor point chosen by the pivot plus `anchoredPosition`.
// Offsets and sizes are canvas units.
//
// The object's Transform adds to this, the way an element is moved by tweens: its local x and y
// position shift the element (canvas units) and its local x and y scale grow it about its pivot,
// children included. Rotation is not part of the layout.
//
// On a portrait screen (taller than wide) each `portrait...` value that is set takes the place
// of its landscape one, so a screen can be rearranged for the other orientation rather than
// squeezed into it. With `safeArea` set, the element lays out in the part of its parent that
// the screen's notches and rounded corners leave clear.
class RectTransform final : public Component {
 public:
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 anchoredPosition{0.0f};
  Vec2 sizeDelta{100.0f};
  Vec2 pivot{0.5f};
  bool safeArea = false;

  struct Layout {
    Vec2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
  };
  struct PortraitLayout {
    std::optional<Vec2> anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
  };
  PortraitLayout portrait;

  // A rectangle placed in a parent rectangle and its pixels per canvas unit (per axis), with
  // what its children need of the screen: its safe part and its orientation.
  struct Placement {
    Rect rect;
    Vec2 unit{1.0f};
    Rect safe{Vec2(-1e9f), Vec2(1e9f)};
    bool portrait = false;
  };

  // The layout fields in force for an orientation.
  Layout layoutFor(bool portraitScreen) const;
  // The layout arithmetic alone: this element's rectangle inside `parent`, before the
  // Transform's offset and scale.
  Rect rectIn(const Rect& parent, Vec2 unit, bool portraitScreen = false) const;
  // This element on the screen now, in pixels, through its parents up to the screen.
  Rect screenRect() const;
  Placement placement() const;
  // One step of placement(): this element inside its parent element's placement, its
  // Transform included.
  Placement placeIn(const Placement& parent) const;
  // Where an element right under this canvas (or outside any) is placed: the whole screen, at
  // the canvas's scale (1 without a canvas).
  static Placement screenPlacement(const Canvas* canvas, const Engine& engine);
  static Placement screenPlacement(const Canvas* canvas, const UiScreen& screen);

  // The nearest canvas on this object or above it (null outside any canvas).
  Canvas* canvas() const;
};

}  // namespace railhead
