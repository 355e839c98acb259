/*
 * Flips the layout once, at creation, when the stored setting is 1. All elements are mirrored
 * first, then the listed pairs trade places; the order matters because the swap undoes the
 * left-right reversal the mirror caused.
 */
#include "driving/LeftHandedLayout.h"

#include <utility>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scenefile/Registry.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/RectTransform.h"
#include "state/Keys.h"

namespace railhead {

namespace {

void mirror(Vec2& anchorMin, Vec2& anchorMax) {
  float min = anchorMin.x;
  anchorMin.x = 1.0f - anchorMax.x;
  anchorMax.x = 1.0f - min;
}

// The portrait values go first, because a missing portrait anchor is filled from the main one,
// which must still be unmirrored.
void mirror(RectTransform& r) {
  auto& p = r.portrait;
  if (p.anchorMin || p.anchorMax) {
    Vec2 min = p.anchorMin.value_or(r.anchorMin), max = p.anchorMax.value_or(r.anchorMax);
    mirror(min, max);
    p.anchorMin = min;
    p.anchorMax = max;
  }
  if (p.pivot) p.pivot->x = 1.0f - p.pivot->x;
  if (p.anchoredPosition) p.anchoredPosition->x = -p.anchoredPosition->x;
  mirror(r.anchorMin, r.anchorMax);
  r.pivot.x = 1.0f - r.pivot.x;
  r.anchoredPosition.x = -r.anchoredPosition.x;
}

// A layer: an element stretched over all of its parent, whatever the screen's orientation.
bool isLayer(const RectTransform& r) {
  auto whole = [](Vec2 min, Vec2 max) { return min == Vec2(0.0f) && max == Vec2(1.0f); };
  return whole(r.anchorMin, r.anchorMax) &&
         whole(r.portrait.anchorMin.value_or(r.anchorMin), r.portrait.anchorMax.value_or(r.anchorMax));
}

// A layer stays put and its children are mirrored instead; any other element moves as a whole, so
// its children are not visited.
void mirrorChildren(GameObject& parent) {
  for (GameObject* child : parent.children()) {
    auto* r = child->get<RectTransform>();
    if (!r) continue;
    if (isLayer(*r)) {
      mirrorChildren(*child);
      continue;
    }
    mirror(*r);
  }
}

void swapPlaces(RectTransform& a, RectTransform& b) {
  std::swap(a.anchorMin, b.anchorMin);
  std::swap(a.anchorMax, b.anchorMax);
  std::swap(a.anchoredPosition, b.anchoredPosition);
  std::swap(a.pivot, b.pivot);
  std::swap(a.portrait, b.portrait);
}

}  // namespace

void LeftHandedLayout::onCreate() {
  if (keys::LeftHanded.read(engine().store()) != 1) return;
  mirrorChildren(gameObject());
  // Writing i + 1 < size keeps an empty list from underflowing and skips an unpaired last entry.
  for (size_t i = 0; i + 1 < keepSides.size(); i += 2)
    if (keepSides[i] && keepSides[i + 1]) swapPlaces(*keepSides[i], *keepSides[i + 1]);
}

RAILHEAD_COMPONENT(LeftHandedLayout) { c.field("keepSides", &LeftHandedLayout::keepSides); }

}  // namespace railhead
