#pragma once
// Checks the user interface shown now the way a player's finger and eye meet it:
//  - every shown target (a button, a slider, a text field) takes a press on its centre itself,
//    unless a full-screen panel covers it (then it is out of play, not broken);
//  - targets in play are at least 48 x 48 dp, inside the screen's safe area, and no two overlap;
//  - every shown text is at least 12 dp high as drawn (after shrinking to fit its box), fits its
//    box, stays inside the panel it sits on and the safe area, and keeps off every target in
//    play but its own;
//  - optionally, no more than a number of targets are in play at once (a screen that offers
//    everything at once offers nothing).
#include <string>
#include <vector>

#include "platform/ui/Rect.h"

namespace railhead {

class FontAtlas;
class GameObject;
class Scene;

struct LayoutRules {
  float minTargetDp = 48.0f;
  float minTextDp = 12.0f;
  int mostTargets = -1;  // the most targets in play at once; negative: any number
};

// A target a finger can press now, and where it is on the screen (pixels).
struct PlacedTarget {
  const GameObject* object = nullptr;
  Rect rect;
};
std::vector<PlacedTarget> targetsInPlay(const Scene& scene);

// One line per fault: the widget's path and what is wrong with it. `atlas` measures texts;
// without one only their nominal size is checked.
std::vector<std::string> checkLayout(const Scene& scene, const FontAtlas* atlas, const LayoutRules& rules = {});

}  // namespace railhead
