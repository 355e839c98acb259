// One frame of the renderer for the driving scene (when it is in the assets) and for the railway
// showcase: every railway template in a landscape under a driving interface, about a level's
// worth of shapes. "Prepare" is the renderer's own CPU work (walking the scene into batches);
// "Draw" adds the GL calls, finished outside the timed part. On Mesa's software renderer the
// driver shades vertices inside the draw calls, so Draw there counts GPU work as well.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>

#include "app/common/GameAssets.h"
#include "app/common/GameHost.h"
#include "platform/base/Log.h"
#include "platform/scenefile/SceneFile.h"
#include "platform/store/KeyValueStore.h"
#include "render/Gl.h"
#include "render/Renderer.h"
#include "render/native/OffscreenContext.h"
#include "state/Keys.h"

// Every allocation of this program is counted, so that a frame that allocates shows in the figures.
// (GCC takes the malloc and free of a replaced operator new for a mismatch; they are the pair.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
std::atomic<long> allocations{0};

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace railhead {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

struct Rig {
  Rig() {
    Log::setConsoleEcho(false);
    context = OffscreenContext::create(kWidth, kHeight, error);
    if (!context) return;
    HostSettings settings;
    settings.assets = assetsFolder();
    host = std::make_unique<GameHost>(store, settings);
    renderer = std::make_unique<Renderer>();
    host->engine.addSystem(*renderer);
  }
  ~Rig() {
    if (host && renderer) host->engine.removeSystem(*renderer);
  }
  void settle(int frames) {
    InputFeed feed;
    feed.screenSize = Vec2(kWidth, kHeight);
    for (int i = 0; i < frames; ++i) {
      host->input.setFeed(feed);
      host->engine.frame(1.0 / 60.0);
    }
  }
  std::string error;
  std::unique_ptr<OffscreenContext> context;
  KeyValueStore store;
  std::unique_ptr<GameHost> host;
  std::unique_ptr<Renderer> renderer;
};

bool loadShowcase(benchmark::State& state, Rig& rig) {
  if (!rig.context) {
    state.SkipWithError(("no offscreen GL context: " + rig.error).c_str());
    return false;
  }
  rig.host->engine.setSceneBuilder(-1, SceneFile::builder(RAILHEAD_SOURCE_DIR "/assets/prefabs/showcase.json"));
  rig.host->engine.loadScene(-1);
  rig.settle(30);
  return true;
}

bool loadDriving(benchmark::State& state, Rig& rig) {
  if (!std::filesystem::exists(sceneFilePath(assetsFolder(), "driving"))) {
    state.SkipWithError("the driving scene is not in the assets yet");
    return false;
  }
  if (!rig.context) {
    state.SkipWithError(("no offscreen GL context: " + rig.error).c_str());
    return false;
  }
  rig.host->engine.loadScene(1);
  rig.settle(12 * 60);  // past the level's opening station scene: the controls are up
  return true;
}

void prepareFrames(benchmark::State& state, Rig& rig) {
  rig.context->bind();
  rig.renderer->draw(rig.host->engine, kWidth, kHeight);  // tracks get their meshes once
  long before = allocations.load();
  for (auto _ : state) rig.renderer->prepare(rig.host->engine, kWidth, kHeight);
  long made = allocations.load() - before;
  rig.renderer->submit(kWidth, kHeight);
  state.counters["draw_calls"] = rig.renderer->stats().drawCalls;
  state.counters["allocations_per_frame"] = static_cast<double>(made) / static_cast<double>(state.iterations());
}

// `finished`: each frame is timed until the GL has drawn it, as a player waits for it (a
// software rasteriser draws after the calls return); otherwise only the calls are timed.
void drawFrames(benchmark::State& state, Rig& rig, bool finished = false) {
  rig.context->bind();
  for (auto _ : state) {
    state.PauseTiming();
    glFinish();
    state.ResumeTiming();
    rig.renderer->draw(rig.host->engine, kWidth, kHeight);
    if (finished) glFinish();
  }
  glFinish();
  const FrameStats& s = rig.renderer->stats();
  state.counters["draw_calls"] = s.drawCalls;
  state.counters["instances"] = s.instances;
  state.counters["culled"] = s.culled;
  state.counters["ui_quads"] = s.uiQuads;
  state.counters["triangles"] = s.triangles;
}

void BM_PrepareShowcaseFrame(benchmark::State& state) {
  Rig rig;
  if (loadShowcase(state, rig)) prepareFrames(state, rig);
}
BENCHMARK(BM_PrepareShowcaseFrame)->Unit(benchmark::kMicrosecond);

void BM_DrawShowcaseFrame(benchmark::State& state) {
  Rig rig;
  if (loadShowcase(state, rig)) drawFrames(state, rig);
}
BENCHMARK(BM_DrawShowcaseFrame)->Unit(benchmark::kMicrosecond);

void BM_PrepareDrivingFrame(benchmark::State& state) {
  Rig rig;
  if (loadDriving(state, rig)) prepareFrames(state, rig);
}
BENCHMARK(BM_PrepareDrivingFrame)->Unit(benchmark::kMicrosecond);

// At each graphics setting (0 Auto, 1 High, 2 Low: the sun's shadow map 1024, 2048, none).
void BM_DrawDrivingFrame(benchmark::State& state) {
  Rig rig;
  rig.store.setInt(keys::Graphics, static_cast<int32_t>(state.range(0)));
  if (loadDriving(state, rig)) drawFrames(state, rig);
}
BENCHMARK(BM_DrawDrivingFrame)->ArgName("graphics")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The same frame until it is drawn, at each graphics setting.
void BM_FinishDrivingFrame(benchmark::State& state) {
  Rig rig;
  rig.store.setInt(keys::Graphics, static_cast<int32_t>(state.range(0)));
  if (loadDriving(state, rig)) drawFrames(state, rig, true);
}
BENCHMARK(BM_FinishDrivingFrame)->ArgName("graphics")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace railhead
