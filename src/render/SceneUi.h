#pragma once
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "render/SceneIndex.h"
#include "render/UiBatch.h"

namespace railhead {

class Engine;
class Text;

// Lays out an indexed scene's canvases into a UiBatch, back to front as the UI system hits
// them: images (colour, rounded corners, pictures, fill), labels, text fields with their caret
// while typed into, pressed and disabled buttons, and the throttle slider's base and knob where
// the scene gives them no image of their own. Layout runs once per element, parents first.
// A held button is drawn darker and, unless the player asks for reduced motion, sunk in.
class SceneUi {
 public:
  void collect(const SceneIndex& index, Engine& engine, const FontAtlas* atlas, Vec2 screen, UiBatch& out);
  // How a label is set at `unit` pixels per canvas unit (the layout check measures with it).
  static TextStyle textStyle(const Text& text, float unit);

 private:
  static constexpr float kPressedScale = 0.93f;
  float pressedScale_ = kPressedScale;
  struct Placed {
    RectTransform::Placement placement;  // this element, or what its children lay out in
    RectTransform::Placement canvas;     // the nearest canvas's
  };
  void place(const SceneIndex& index, int node, const UiScreen& screen);
  void element(const SceneIndex& index, int node, UiBatch& out);
  void focusRing(const SceneIndex& index, int node, UiBatch& out);
  void image(const SceneIndex::Node& n, const ScreenRect& r, float unit, const ScreenTurn& turn, UiBatch& out);
  void text(const SceneIndex::Node& n, const ScreenRect& r, float unit, const ScreenTurn& turn, UiBatch& out);
  ScreenRect onScreen(const Rect& r) const;

  std::vector<GameObject*> order_;
  std::vector<Placed> placed_;
  const FontAtlas* atlas_ = nullptr;
  const InputField* focused_ = nullptr;
  const GameObject* keyFocus_ = nullptr;  // the button the arrow keys reached (UiSystem::keyFocus)
  Vec2 screen_{0};
  double realTime_ = 0;
};

}  // namespace railhead
