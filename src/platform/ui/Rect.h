#pragma once
#include "platform/base/Math.h"

namespace railhead {

// An axis-aligned rectangle in screen pixels (origin bottom-left, y up).
struct Rect {
  Vec2 min{0.0f};
  Vec2 max{0.0f};

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  // Edges count as inside, so neighbouring widgets that share an edge both answer there; the
  // one drawn on top wins.
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool operator==(const Rect&) const = default;
};

}  // namespace railhead
