#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

Vec2 uiScreenSize(const Engine& engine) {
  if (const Input* input = engine.system<Input>()) return input->screenSize();
  return Vec2(1920.0f, 1080.0f);
}

float Canvas::scaleFactor(Vec2 screen) const {
  Vec2 reference = referenceResolution;
  if ((reference.x > reference.y) != (screen.x > screen.y)) reference = Vec2(reference.y, reference.x);
  if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
  float match = glm::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  float logWidth = std::log2(screen.x / reference.x);
  float logHeight = std::log2(screen.y / reference.y);
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

float Canvas::scaleFactor() const { return scaleFactor(uiScreenSize(engine())); }

Rect Canvas::screenRect() const { return Rect{Vec2(0.0f), uiScreenSize(engine())}; }

RAILHEAD_COMPONENT(Canvas) {
  c.field("referenceResolution", &Canvas::referenceResolution)
      .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .field("sortOrder", &Canvas::sortOrder);
}

}  // namespace railhead
