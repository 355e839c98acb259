#pragma once
#include <memory>

#include "platform/scene/EngineSystem.h"
#include "render/FontAtlas.h"
#include "render/RenderScale.h"
#include "render/SceneIndex.h"
#include "render/SceneUi.h"
#include "render/SceneWorld.h"
#include "render/UiBatch.h"
#include "render/UiRenderer.h"
#include "render/WorldRenderer.h"
#include "render/WorldTarget.h"

namespace railhead {

class Engine;

struct FrameStats {
  int drawCalls = 0;
  int instances = 0;   // shapes and meshes drawn
  int culled = 0;      // shapes outside the view
  long triangles = 0;  // of the world (the interface adds two per quad)
  int uiQuads = 0;
  float worldScale = 1.0f;  // of the screen's pixels the world was drawn at, each way
  int worldSamples = 0;
};

// Draws a scene as a player sees it: the world through the main camera (lit shapes, tracks,
// sky, particles), at the share of the screen's pixels the Graphics setting and the frame time
// give it (RenderScale), then every canvas and the house ad card at every pixel. Create it with a GL context
// current and add it to the engine (engine.addSystem) so that it forgets a scene when the scene
// goes; remove it before it is destroyed. One frame allocates nothing once the scene is known.
class Renderer final : public EngineSystem {
 public:
  explicit Renderer(const FontSources& fonts = FontSources::findInstalled());
  ~Renderer() override;

  // Draws the engine's live scene into the bound framebuffer, `width` x `height` pixels:
  // prepare(), then submit().
  void draw(Engine& engine, int width, int height);
  // The CPU half of a frame: walks the scene into this frame's batches (no GL call, save a
  // track's mesh the first time it is seen).
  void prepare(Engine& engine, int width, int height);
  // The GL half: clears the bound framebuffer and draws the prepared batches.
  void submit(int width, int height);
  const FrameStats& stats() const { return stats_; }
  // What the prepared frame shows, as a number: equal from one frame to the next when nothing
  // on the screen changed (hosts then keep the last picture).
  uint64_t fingerprint(int width, int height) const;

  void sceneStarting(Scene& scene) override;
  void sceneEnding(Scene& scene) override;

  Lighting lighting;
  // Off draws the world alone, without canvases or ad cards (checks of the 3D view).
  bool drawInterface = true;

 private:
  FontAtlas atlas_;
  bool haveFont_ = false;
  WorldRenderer world_;
  RenderScale scale_;
  WorldTarget target_;
  std::unique_ptr<UiRenderer> ui_;
  SceneIndex index_;
  SceneWorld sceneWorld_;
  SceneUi sceneUi_;
  UiBatch batch_;
  Lighting frameLight_;
  FrameStats stats_;
  bool software_;             // the GL is a software rasteriser
  int shadowMapSize_ = 0;     // the sun's shadow map the Graphics setting asks for
};

}  // namespace railhead
