/*
 * Turns anchors, offsets and pivots into pixel rectangles. placement() climbs the parent elements
 * to a canvas or the screen, and on the way back each element goes through placeIn, which narrows
 * the parent to its safe part if asked, has rectIn do the layout arithmetic and then applies the
 * Transform. The Placement passed down also carries the pixels per unit, so a parent's scale
 * reaches its children without their knowing of it.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/GameObject.h"
#include "platform/scenefile/Registry.h"
#include "platform/ui/Canvas.h"

namespace railhead {

RectTransform::Layout RectTransform::layoutFor(bool portraitScreen) const {
  if (!portraitScreen) return Layout{anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot};
  return Layout{portrait.anchorMin.value_or(anchorMin), portrait.anchorMax.value_or(anchorMax),
                portrait.anchoredPosition.value_or(anchoredPosition), portrait.sizeDelta.value_or(sizeDelta),
                portrait.pivot.value_or(pivot)};
}

Rect RectTransform::rectIn(const Rect& parent, Vec2 unit, bool portraitScreen) const {
  Layout l = layoutFor(portraitScreen);
  Vec2 parentSize = parent.size();
  Vec2 anchorLow = parent.min + l.anchorMin * parentSize;
  Vec2 anchorHigh = parent.min + l.anchorMax * parentSize;
  // Anchors scale with the parent's pixels, the other lengths with the unit. On one axis, with a
  // parent from 0 to 1000, both anchors and the pivot at 0.5, a sizeDelta of 100, a position of 10
  // and a unit of 2, the size is 200, the pivot lands at 520 and the rectangle runs from 420 to
  // 620.
  Vec2 size = (anchorHigh - anchorLow) + l.sizeDelta * unit;
  Vec2 pivotAt = anchorLow + (anchorHigh - anchorLow) * l.pivot + l.anchoredPosition * unit;
  Vec2 min = pivotAt - size * l.pivot;
  return Rect{min, min + size};
}

RectTransform::Placement RectTransform::screenPlacement(const Canvas* canvas, const UiScreen& screen) {
  Placement p{Rect{Vec2(0.0f), screen.size}, Vec2(canvas ? canvas->scaleFactor(screen) : 1.0f)};
  p.safe = screen.safe;
  p.portrait = screen.portrait();
  return p;
}

RectTransform::Placement RectTransform::screenPlacement(const Canvas* canvas, const Engine& engine) {
  return screenPlacement(canvas, uiScreen(engine));
}

RectTransform::Placement RectTransform::placement() const {
  // A canvas covers the screen whatever its own layout fields say.
  if (const Canvas* own = gameObject().get<Canvas>()) return screenPlacement(own, engine());
  // Only the direct parent object is asked for a rectangle. If it has none, the climb stops and
  // the element lays out on the whole screen at its canvas's scale.
  GameObject* parentObject = gameObject().parent();
  RectTransform* parentRect = parentObject ? parentObject->get<RectTransform>() : nullptr;
  return placeIn(parentRect ? parentRect->placement() : screenPlacement(canvas(), engine()));
}

RectTransform::Placement RectTransform::placeIn(const Placement& parent) const {
  Rect within = parent.rect;
  // The overlap of the parent and the safe part. A Placement left at its default safe bounds, a
  // billion pixels each way, takes nothing off an ordinary parent.
  if (safeArea) within = Rect{glm::max(within.min, parent.safe.min), glm::min(within.max, parent.safe.max)};
  Rect rect = rectIn(within, parent.unit, parent.portrait);
  // rectIn returns only the rectangle, so the pivot for this orientation is picked again to scale
  // about the same point.
  Vec2 ownPivot = parent.portrait ? portrait.pivot.value_or(pivot) : pivot;
  const Transform& t = transform();
  // Uses the parent's unit, so the element's own scale does not stretch its shift.
  Vec2 shift = Vec2(t.localPosition) * parent.unit;
  Vec2 scale = Vec2(t.localScale);
  Vec2 pivotAt = rect.min + rect.size() * ownPivot + shift;
  Vec2 size = rect.size() * scale;
  // With a rectangle from 0 to 100, a pivot of 0.5 and a scale of -1, a is 100 and b is 0; the min
  // and max below put the corners back in the order Rect::contains relies on.
  Vec2 a = pivotAt - size * ownPivot, b = a + size;  // a negative scale mirrors the element
  return Placement{Rect{glm::min(a, b), glm::max(a, b)}, parent.unit * scale, parent.safe, parent.portrait};
}

Rect RectTransform::screenRect() const { return placement().rect; }

Canvas* RectTransform::canvas() const { return gameObject().getInParent<Canvas>(); }

RAILHEAD_COMPONENT(RectTransform) {
  c.field("anchorMin", &RectTransform::anchorMin)
      .field("anchorMax", &RectTransform::anchorMax)
      .field("anchoredPosition", &RectTransform::anchoredPosition)
      .field("sizeDelta", &RectTransform::sizeDelta)
      .field("pivot", &RectTransform::pivot)
      .field("safeArea", &RectTransform::safeArea);
  // Each portrait value is optional: unset, the landscape one holds in portrait too.
  auto portraitField = [&c](const char* name, std::optional<Vec2> RectTransform::PortraitLayout::*member) {
    // Reading an unset value gives 0,0. Writing sets it, even to 0,0, and from then on the
    // landscape value no longer applies in portrait.
    c.property<Vec2>(
        name, [member](const RectTransform& r) { return (r.portrait.*member).value_or(Vec2(0.0f)); },
        [member](RectTransform& r, Vec2 v) { r.portrait.*member = v; });
  };
  portraitField("portraitAnchorMin", &RectTransform::PortraitLayout::anchorMin);
  portraitField("portraitAnchorMax", &RectTransform::PortraitLayout::anchorMax);
  portraitField("portraitAnchoredPosition", &RectTransform::PortraitLayout::anchoredPosition);
  portraitField("portraitSizeDelta", &RectTransform::PortraitLayout::sizeDelta);
  portraitField("portraitPivot", &RectTransform::PortraitLayout::pivot);
}

}  // namespace railhead
