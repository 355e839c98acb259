/*
 * Turns what Input reports into the pixel size, density and clear area that layouts start from,
 * and works out from these how many pixels a canvas unit covers. The canvas keeps no copy: its
 * scale and its rectangle read the screen anew on each call.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

UiScreen uiScreen(const Engine& engine) {
  const Input* input = engine.system<Input>();
  if (!input) return UiScreen::plain(Vec2(1920.0f, 1080.0f));
  UiScreen screen;
  screen.size = input->screenSize();
  screen.density = input->screenScale();
  const SafeInsets& in = input->safeInsets();
  // Negative insets count as 0, so the safe part cannot reach beyond the screen.
  Vec2 low(std::max(0.0f, in.left), std::max(0.0f, in.bottom));
  Vec2 high = screen.size - Vec2(std::max(0.0f, in.right), std::max(0.0f, in.top));
  // Insets that leave nothing are a host's mistake: lay out on the whole screen instead.
  screen.safe = (high.x > low.x && high.y > low.y) ? Rect{low, high} : Rect{Vec2(0.0f), screen.size};
  return screen;
}

UiScreen uiScreen(const Engine& engine, Vec2 drawnSize) {
  UiScreen screen = uiScreen(engine);
  // A reported size of zero would divide by zero below, so that screen is returned as it is, not
  // at drawnSize.
  if (screen.size == drawnSize || screen.size.x <= 0.0f || screen.size.y <= 0.0f) return screen;
  Vec2 ratio = drawnSize / screen.size;
  screen.safe = Rect{screen.safe.min * ratio, screen.safe.max * ratio};
  screen.size = drawnSize;
  return screen;
}

Vec2 uiScreenSize(const Engine& engine) { return uiScreen(engine).size; }

float Canvas::scaleFactor(const UiScreen& screen) const {
  float density = screen.density > 0.0f ? screen.density : 1.0f;
  Vec2 size = screen.size / density;
  Vec2 reference = referenceResolution;
  if ((reference.x > reference.y) != (size.x > size.y)) reference = Vec2(reference.y, reference.x);
  if (reference.x <= 0.0f || reference.y <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) return density;
  float match = glm::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  float logWidth = std::log2(size.x / reference.x);
  float logHeight = std::log2(size.y / reference.y);
  // Blending logarithms makes opposite stretches cancel: at match 0.5, twice the reference width
  // and half its height give 1, where a plain average gives 1.25. The floor is in dp, so it
  // applies before density turns the result into pixels.
  return density * std::max(std::exp2(logWidth + (logHeight - logWidth) * match), minDpPerUnit);
}

float Canvas::scaleFactor() const { return scaleFactor(uiScreen(engine())); }

Rect Canvas::screenRect() const { return Rect{Vec2(0.0f), uiScreenSize(engine())}; }

RAILHEAD_COMPONENT(Canvas) {
  c.field("referenceResolution", &Canvas::referenceResolution)
      .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .field("sortOrder", &Canvas::sortOrder)
      .field("minDpPerUnit", &Canvas::minDpPerUnit)
      .field("keyNavigation", &Canvas::keyNavigation);
}

}  // namespace railhead
