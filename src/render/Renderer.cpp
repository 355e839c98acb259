#include "render/Renderer.h"

#include <string_view>

#include "platform/media/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"
#include "state/Keys.h"
#include "render/AdCard.h"
#include "render/FrameFingerprint.h"
#include "render/Gl.h"

#include <algorithm>
#include <cmath>

namespace railhead {

namespace {

// A GL drawn by the CPU (Mesa's llvmpipe and softpipe, SwiftShader) has no time to spare.
bool drawnInSoftware() {
  const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  std::string_view renderer = name ? name : "";
  for (std::string_view software : {"llvmpipe", "softpipe", "SwiftShader"})
    if (renderer.find(software) != std::string_view::npos) return true;
  return false;
}

// The sun's shadow map's side for each graphics setting: High 2048 texels, Low none, and Auto
// a GPU's 1024 but none on a software rasteriser, where the extra pass would cost frames.
int shadowMapSizeFor(GraphicsQuality quality, bool software) {
  switch (quality) {
    case GraphicsQuality::High:
      return 2048;
    case GraphicsQuality::Low:
      return 0;
    case GraphicsQuality::Auto:
      break;
  }
  return software ? 0 : 1024;
}

}  // namespace

Renderer::Renderer(const FontSources& fonts) : software_(drawnInSoftware()) {
  std::string error;
  haveFont_ = atlas_.loadOrBuild(fonts, error);
  if (!error.empty()) logError("fonts: " + error);
  // Without a text face the atlas is empty; the UI still draws its shapes.
  ui_ = std::make_unique<UiRenderer>(atlas_);
}

Renderer::~Renderer() = default;

void Renderer::sceneStarting(Scene& /*scene*/) {
  // The index recognises a scene by its address and object count, so without this a new scene at a
  // reused address could pass for the old one.
  index_.forget();
  sceneWorld_.forget();
}

void Renderer::sceneEnding(Scene& /*scene*/) {
  index_.forget();
  sceneWorld_.forget();
}

void Renderer::draw(Engine& engine, int width, int height) {
  prepare(engine, width, height);
  submit(width, height);
}

void Renderer::prepare(Engine& engine, int width, int height) {
  batch_.clear();
  GraphicsQuality quality = static_cast<GraphicsQuality>(keys::Graphics.read(engine.store()));
  scale_.setQuality(quality);
  scale_.frameTook(engine.time().unscaledDeltaTime, engine.time().targetFrameRate);
  shadowMapSize_ = shadowMapSizeFor(quality, software_);
  Scene* scene = engine.scene();
  Vec2 screen(static_cast<float>(width), static_cast<float>(height));
  const FontAtlas* atlas = haveFont_ ? &atlas_ : nullptr;
  const Camera* camera = nullptr;
  if (scene) {
    index_.refresh(*scene);
    camera = sceneWorld_.collect(index_, world_);
  } else {
    world_.begin(CameraView{});
  }
  frameLight_ = lighting;
  if (!camera || camera->orthographic) {
    // A map view looks down on the ground: the camera's background colour fills the frame.
    Vec4 bg = camera ? camera->backgroundColor : Vec4(0.1f, 0.12f, 0.16f, 1.0f);
    frameLight_.zenith = frameLight_.horizon = frameLight_.belowHorizon = Vec3(bg);
    frameLight_.clouds = 0.0f;
  }
  if (!drawInterface) return;
  if (scene) sceneUi_.collect(index_, engine, atlas, screen, batch_);
  drawAdCard(engine, atlas, screen, batch_);
}

uint64_t Renderer::fingerprint(int width, int height) const {
  FrameFingerprint f;
  f.add(width);
  f.add(height);
  f.add(frameLight_);
  f.add(shadowMapSize_);
  f.add(scale_.level().scale);
  f.add(scale_.level().samples);
  world_.fingerprint(f);
  const auto& vertices = batch_.vertices();
  f.add(vertices.size());
  f.add(vertices.data(), vertices.size() * sizeof(UiVertex));
  return f.value();
}

void Renderer::submit(int width, int height) {
  world_.setShadowMapSize(shadowMapSize_);
  RenderScale::Level level = scale_.level();
  int worldWidth = std::max(1, static_cast<int>(std::lround(width * level.scale)));
  int worldHeight = std::max(1, static_cast<int>(std::lround(height * level.scale)));
  // Every pixel and no multisampling: straight onto the screen, nothing to lay over.
  bool direct = level.samples == 0 && worldWidth == width && worldHeight == height;
  GLint screen = 0;
  if (!direct) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    target_.bind(worldWidth, worldHeight, level.samples);
  }
  world_.draw(frameLight_, worldWidth, worldHeight);
  if (!direct) target_.present(static_cast<GLuint>(screen), width, height);
  int uiCalls = ui_->draw(batch_, width, height);
  stats_.drawCalls = world_.stats().drawCalls + uiCalls;
  stats_.instances = world_.stats().instances;
  stats_.culled = world_.stats().culled;
  stats_.triangles = world_.stats().triangles;
  stats_.uiQuads = static_cast<int>(batch_.quadCount());
  stats_.worldScale = level.scale;
  stats_.worldSamples = level.samples;
}

}  // namespace railhead
