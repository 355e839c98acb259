#pragma once
#include "platform/scene/Component.h"

namespace railhead {

// Lays the shown children of its object out in a row, centred, `spacing` canvas units apart
// edge to edge, so a child hidden for a platform (a Quit button in a browser) leaves no gap.
// The children are anchored at the row's middle. Each child keeps its own size and vertical place; only its horizontal offset is set (for a
// screen held either way up).
class RowLayout final : public Component {
 public:
  float spacing = 100.0f;

  void onStart() override { update(); }
  void update() override;
};

}  // namespace railhead
