#include "platform/ui/RectTransform.h"

#include "platform/scene/GameObject.h"
#include "platform/scenefile/Registry.h"
#include "platform/ui/Canvas.h"

namespace railhead {

Rect RectTransform::rectIn(const Rect& parent, Vec2 unit) const {
  Vec2 parentSize = parent.size();
  Vec2 anchorLow = parent.min + anchorMin * parentSize;
  Vec2 anchorHigh = parent.min + anchorMax * parentSize;
  Vec2 size = (anchorHigh - anchorLow) + sizeDelta * unit;
  Vec2 pivotAt = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition * unit;
  Vec2 min = pivotAt - size * pivot;
  return Rect{min, min + size};
}

RectTransform::Placement RectTransform::screenPlacement(const Canvas* canvas, const Engine& engine) {
  if (!canvas) return Placement{Rect{Vec2(0.0f), uiScreenSize(engine)}, Vec2(1.0f)};
  return Placement{canvas->screenRect(), Vec2(canvas->scaleFactor())};
}

RectTransform::Placement RectTransform::placement() const {
  // A canvas covers the screen whatever its own layout fields say.
  if (const Canvas* own = gameObject().get<Canvas>()) return screenPlacement(own, engine());
  GameObject* parentObject = gameObject().parent();
  RectTransform* parentRect = parentObject ? parentObject->get<RectTransform>() : nullptr;
  return placeIn(parentRect ? parentRect->placement() : screenPlacement(canvas(), engine()));
}

RectTransform::Placement RectTransform::placeIn(const Placement& parent) const {
  Rect rect = rectIn(parent.rect, parent.unit);
  const Transform& t = transform();
  Vec2 shift = Vec2(t.localPosition) * parent.unit;
  Vec2 scale = Vec2(t.localScale);
  Vec2 pivotAt = rect.min + rect.size() * pivot + shift;
  Vec2 size = rect.size() * scale;
  Vec2 a = pivotAt - size * pivot, b = a + size;  // a negative scale mirrors the element
  return Placement{Rect{glm::min(a, b), glm::max(a, b)}, parent.unit * scale};
}

Rect RectTransform::screenRect() const { return placement().rect; }

Canvas* RectTransform::canvas() const { return gameObject().getInParent<Canvas>(); }

RAILHEAD_COMPONENT(RectTransform) {
  c.field("anchorMin", &RectTransform::anchorMin)
      .field("anchorMax", &RectTransform::anchorMax)
      .field("anchoredPosition", &RectTransform::anchoredPosition)
      .field("sizeDelta", &RectTransform::sizeDelta)
      .field("pivot", &RectTransform::pivot);
}

}  // namespace railhead
