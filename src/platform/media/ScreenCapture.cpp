#include "platform/media/ScreenCapture.h"

// A private copy of the PNG writer: the platform runs headless without the render layer, which
// has its own, and static linkage keeps the two from clashing.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/media/Camera.h"
#include "platform/media/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace railhead {

namespace {

// Headless pictures only need to show what is where; a small file is plenty.
constexpr int kHeadlessWidth = 320;

uint8_t channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

struct Footprint {
  float distance = 0.0f;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels, inclusive-exclusive, top-left origin
  Vec4 color{1.0f};
};

// The screen rectangle covered by a shape's bounding box; false when it is behind the camera.
bool footprintOf(const Camera& cam, const MeshRenderer& r, float scale, int w, int h, Footprint& out) {
  Mat4 m = r.shapeToWorld();
  Vec2 lo(1e30f), hi(-1e30f);
  float nearest = 1e30f;
  for (int i = 0; i < 8; ++i) {
    Vec3 corner((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
    Vec3 s = cam.worldToScreenPoint(Vec3(m * Vec4(corner, 1.0f)));
    if (s.z < cam.nearClipPlane) return false;
    lo = glm::min(lo, Vec2(s) * scale);
    hi = glm::max(hi, Vec2(s) * scale);
    nearest = std::min(nearest, s.z);
  }
  out.distance = nearest;
  out.x0 = std::clamp(static_cast<int>(std::floor(lo.x)), 0, w);
  out.x1 = std::clamp(static_cast<int>(std::ceil(hi.x)), 0, w);
  out.y0 = std::clamp(h - static_cast<int>(std::ceil(hi.y)), 0, h);
  out.y1 = std::clamp(h - static_cast<int>(std::floor(lo.y)), 0, h);
  out.color = r.material.color;
  return out.x0 < out.x1 && out.y0 < out.y1;
}

}  // namespace

bool ScreenCapture::capture(Engine& engine, const std::string& path, std::string& error) {
  if (auto* backend = engine.system<Backend>()) return backend->capture(path, error);
  if (!engine.scene()) {
    error = "no scene to capture";
    return false;
  }
  return captureScene(*engine.scene(), path, kHeadlessWidth, error);
}

bool ScreenCapture::captureScene(Scene& scene, const std::string& path, int width, std::string& error) {
  Camera* cam = Camera::main(scene);
  Vec2 screen = cam ? cam->screenSize() : uiScreenSize(scene.engine());
  int w = std::max(1, width);
  int h = std::max(1, static_cast<int>(std::lround(w * screen.y / screen.x)));
  float scale = static_cast<float>(w) / screen.x;
  Vec4 background = cam ? cam->backgroundColor : Vec4(0.0f, 0.0f, 0.0f, 1.0f);

  std::vector<Footprint> shapes;
  if (cam) {
    for (MeshRenderer* r : scene.findAll<MeshRenderer>()) {
      Footprint f;
      if (r->shown() && footprintOf(*cam, *r, scale, w, h, f)) shapes.push_back(f);
    }
  }
  // Far ones first, so that nearer shapes cover them.
  std::stable_sort(shapes.begin(), shapes.end(), [](const Footprint& a, const Footprint& b) { return a.distance > b.distance; });

  std::vector<Vec3> canvas(static_cast<size_t>(w) * h, Vec3(background));
  auto fill = [&](int x0, int y0, int x1, int y1, Vec4 c) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        Vec3& p = canvas[static_cast<size_t>(y) * w + x];
        p = glm::mix(p, Vec3(c), std::clamp(c.a, 0.0f, 1.0f));
      }
  };
  for (auto& f : shapes) fill(f.x0, f.y0, f.x1, f.y1, Vec4(Vec3(f.color), 1.0f));
  // The user interface over the world: its images as plain rectangles, back to front.
  for (GameObject* o : UiSystem::drawOrder(scene)) {
    Image* image = o->get<Image>();
    RectTransform* rect = o->get<RectTransform>();
    if (!image || !rect || !image->isActiveAndEnabled()) continue;
    Rect r = rect->screenRect();
    fill(std::clamp(static_cast<int>(std::lround(r.min.x * scale)), 0, w),
         std::clamp(h - static_cast<int>(std::lround(r.max.y * scale)), 0, h),
         std::clamp(static_cast<int>(std::lround(r.max.x * scale)), 0, w),
         std::clamp(h - static_cast<int>(std::lround(r.min.y * scale)), 0, h), image->color);
  }

  std::vector<uint8_t> pixels;
  pixels.reserve(canvas.size() * 3);
  for (Vec3 c : canvas)
    for (int i = 0; i < 3; ++i) pixels.push_back(channel(c[i]));

  if (!stbi_write_png(path.c_str(), w, h, 3, pixels.data(), w * 3)) {
    error = "could not write the picture '" + path + "'";
    return false;
  }
  return true;
}

}  // namespace railhead
