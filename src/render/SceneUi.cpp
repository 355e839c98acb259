#include "render/SceneUi.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/ThrottleSlider.h"
#include "platform/ui/UiSystem.h"
#include "render/Pictures.h"
#include "state/MotionSetting.h"

namespace railhead {

namespace {

// Light text gets a soft shadow so that it stays readable over the 3D scene.
bool wantsShadow(Vec4 c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b > 0.6f && c.a > 0.5f; }

// Reads the value as a cell in rows of three: 5 gives column 2 (Right) and row 1 (Middle). This
// relies on the order of the enumerators in all three enums.
void alignmentOf(TextAlignment a, TextStyle& style) {
  int i = static_cast<int>(a);
  style.horizontal = static_cast<HorizontalAlign>(i % 3);
  style.vertical = static_cast<VerticalAlign>(i / 3);
}

// The z turn of a UI element, counter-clockwise as the scene writes it, as a clockwise screen
// turn about the element's pivot.
ScreenTurn turnOf(const GameObject& object, const ScreenRect& r, Vec2 pivot) {
  const Quat& q = object.transform().localRotation;
  if (q.z == 0.0f) return {};
  // For a turn about z alone, z and w are the sine and cosine of half the angle: both at 0.707
  // give 90 degrees, returned as -90.
  float degrees = glm::degrees(2.0f * std::atan2(q.z, q.w));
  return {-degrees, Vec2(r.x + r.width * pivot.x, r.y + r.height * (1.0f - pivot.y))};
}

Vec4 darker(Vec4 c, float by) { return Vec4(Vec3(c) * by, c.a); }

}  // namespace

// The face is chosen from the size before scaling, so a label never changes weight with the
// resolution: size 30 at 0.5 pixels per unit is 15 pixels high and still bold. Wrapping and
// shrinking keep their TextStyle defaults, both on.
TextStyle SceneUi::textStyle(const Text& t, float unit) {
  TextStyle style;
  style.size = t.fontSize * unit;
  style.face = t.fontSize >= 30.0f ? FontFace::Bold : FontFace::Regular;
  alignmentOf(t.alignment, style);
  return style;
}

// Turns the rectangle's top edge into the distance from the top of the screen: on a screen 720
// high, y from 100 to 150 becomes y 570 with height 50.
ScreenRect SceneUi::onScreen(const Rect& r) const {
  return {r.min.x, screen_.y - r.max.y, r.max.x - r.min.x, r.max.y - r.min.y};
}

void SceneUi::place(const SceneIndex& index, int node, const UiScreen& screen) {
  const SceneIndex::Node& n = index.nodes()[static_cast<size_t>(node)];
  Placed& p = placed_[static_cast<size_t>(node)];
  if (n.canvas) {
    // A canvas covers the screen whatever its own layout fields say.
    p.canvas = RectTransform::screenPlacement(n.canvas, screen);
    p.placement = p.canvas;
    return;
  }
  const Placed& parent = placed_[static_cast<size_t>(n.parent)];
  p.canvas = parent.canvas;
  const SceneIndex::Node& up = index.nodes()[static_cast<size_t>(n.parent)];
  // An element under an object without a rectangle lays out in the canvas.
  const RectTransform::Placement& in = (up.rect || up.canvas) ? parent.placement : parent.canvas;
  p.placement = n.rect ? n.rect->placeIn(in) : in;
  if (n.button && n.button->interactable && n.button->pressed()) {
    // A held button sinks in: it and everything on it drawn a little smaller about its centre
    // (a picture only: presses still meet the button where it lies).
    Rect& r = p.placement.rect;
    Vec2 centre = (r.min + r.max) * 0.5f;
    r.min = centre + (r.min - centre) * pressedScale_;
    r.max = centre + (r.max - centre) * pressedScale_;
    p.placement.unit *= pressedScale_;
  }
}

void SceneUi::image(const SceneIndex::Node& n, const ScreenRect& r, float unit, const ScreenTurn& turn,
                    UiBatch& out) {
  const Image& im = *n.image;
  Vec4 colour = im.color;
  // A disabled button is washed out towards grey rather than only dimmed: white becomes 0.75 and
  // black 0.2, at 80% of the alpha.
  if (n.button && !n.button->interactable) colour = Vec4(Vec3(colour) * 0.55f + 0.2f, colour.a * 0.8f);
  else if (n.button && n.button->pressed()) colour = darker(colour, 0.78f);
  float radius = im.cornerRadius * unit;
  if (im.type == ImageType::Filled) {
    float fill = std::clamp(im.fillAmount, 0.0f, 1.0f);
    if (fill <= 0) return;
    if (im.fillMethod == FillMethod::Radial) {
      // A partial pie takes only the colour, not the picture, corners or turn. A full one falls
      // through and is drawn like an ordinary image.
      if (fill < 1) {
        out.pie(r, fill, colour);
        return;
      }
    } else if (fill < 1) {
      // The image is cut, not resized, so its picture is not squeezed and its corners keep their
      // shape. Horizontal fill keeps the left part; the other way keeps the bottom: height 100 at
      // 0.3 shows 30 pixels, starting 70 lower.
      ScreenRect shown = r;
      if (im.fillMethod == FillMethod::Horizontal) shown.width *= fill;
      else {
        shown.height *= fill;
        shown.y += r.height - shown.height;
      }
      out.setClip(shown);
    }
  }
  if (im.sprite.empty() || !drawPicture(out, atlas_, im.sprite, r, colour, radius, turn)) out.rect(r, colour, radius, turn);
  // The clip stays in the batch until cleared and would otherwise cut the elements that follow.
  out.clearClip();
}

void SceneUi::text(const SceneIndex::Node& n, const ScreenRect& r, float unit, const ScreenTurn& turn, UiBatch& out) {
  if (!atlas_) return;
  const Text& t = *n.text;
  TextStyle style = textStyle(t, unit);
  out.text(*atlas_, r, t.text, style, t.color, wantsShadow(t.color), turn);
  // The caret shows for the first 0.6 of every second of unscaled time. It reads the layout and
  // pen left by the text() call just above, so no other text may be drawn in between.
  if (focused_ && focused_->textComponent == &t && std::fmod(realTime_, 1.0) < 0.6) {
    // The caret after the last character, as tall as a line.
    const TextLayout& laid = out.lastLayout();
    Vec2 at = out.lastPenEnd();
    float width = std::max(2.0f, laid.size() * 0.07f);
    out.rect({at.x + width, at.y + laid.lineHeight() * 0.1f, width, laid.lineHeight() * 0.8f}, t.color);
  }
}

void SceneUi::element(const SceneIndex& index, int node, UiBatch& out) {
  const SceneIndex::Node& n = index.nodes()[static_cast<size_t>(node)];
  const Placed& p = placed_[static_cast<size_t>(node)];
  // Without a rectangle nothing is drawn, but place() has already stored what the children need.
  if (!n.rect) return;
  ScreenRect r = onScreen(p.placement.rect);
  float unit = p.placement.unit.y;
  ScreenTurn turn = turnOf(*n.object, r, n.rect->pivot);

  // A throttle slider, or its knob, that the scene left without a picture gets a plain one.
  const SceneIndex::Node* up = n.parent >= 0 ? &index.nodes()[static_cast<size_t>(n.parent)] : nullptr;
  bool isKnob = up && up->slider && up->slider->handle == n.rect;
  if (n.slider && !n.image) out.rect(r, Vec4(0.08f, 0.1f, 0.14f, 0.55f), std::min(r.width, r.height) / 2, turn);
  if (isKnob && !n.image) out.rect(r, Vec4(0.95f, 0.95f, 0.97f, 1.0f), std::min(r.width, r.height) / 2, turn);

  if (n.image && n.image->enabled()) image(n, r, unit, turn, out);
  if (n.text && n.text->enabled()) text(n, r, unit, turn, out);
}

void SceneUi::focusRing(const SceneIndex& index, int node, UiBatch& out) {
  // A white band round the button the keys reached (white: the buttons are amber, blue, green,
  // red), drawn under it so only the band shows.
  const SceneIndex::Node& n = index.nodes()[static_cast<size_t>(node)];
  const Placed& p = placed_[static_cast<size_t>(node)];
  if (!n.rect) return;
  ScreenRect r = onScreen(p.placement.rect);
  float band = std::max(4.0f, 10.0f * p.placement.unit.y);
  float radius = (n.image ? n.image->cornerRadius * p.placement.unit.y : 0.0f) + band;
  out.rect({r.x - band, r.y - band, r.width + 2 * band, r.height + 2 * band}, Vec4(1.0f), radius,
           turnOf(*n.object, r, n.rect->pivot));
}

void SceneUi::collect(const SceneIndex& index, Engine& engine, const FontAtlas* atlas, Vec2 screen, UiBatch& out) {
  atlas_ = atlas;
  screen_ = screen;
  realTime_ = engine.time().unscaledTime;
  pressedScale_ = motionReduced(engine.store()) ? 1.0f : kPressedScale;
  const UiSystem* ui = engine.system<UiSystem>();
  focused_ = ui ? ui->focusedField() : nullptr;
  keyFocus_ = ui ? ui->keyFocus() : nullptr;
  placed_.resize(index.nodes().size());
  const UiScreen laidOutOn = uiScreen(engine, screen);
  UiSystem::drawOrder(index.canvases(), order_);
  for (GameObject* object : order_) {
    int node = index.nodeOf(object);
    if (node < 0) continue;
    place(index, node, laidOutOn);
    if (object == keyFocus_) focusRing(index, node, out);
    element(index, node, out);
  }
}

}  // namespace railhead
