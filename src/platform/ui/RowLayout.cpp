/*
 * Adds up the active children's widths and gaps, then places them from minus half that total, so
 * each update centres the row again.
 */
#include "platform/ui/RowLayout.h"

#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scenefile/Registry.h"
#include "platform/ui/RectTransform.h"

namespace railhead {

void RowLayout::update() {
  std::vector<RectTransform*> shown;
  float width = 0.0f;
  for (GameObject* child : gameObject().children()) {
    auto* r = child->get<RectTransform>();
    if (!r || !child->activeSelf()) continue;
    width += r->sizeDelta.x + (shown.empty() ? 0.0f : spacing);
    shown.push_back(r);
  }
  float x = -width / 2;
  for (RectTransform* r : shown) {
    // Two children 100 wide, 20 apart, pivots 0.5: width 220, offsets -60 and 60.
    r->anchoredPosition.x = x + r->sizeDelta.x * r->pivot.x;
    r->portrait.anchoredPosition.reset();
    x += r->sizeDelta.x + spacing;
  }
}

RAILHEAD_COMPONENT(RowLayout) { c.field("spacing", &RowLayout::spacing); }

}  // namespace railhead
