#pragma once
// A real game host drawing into a real offscreen GL context: scenes load from their files,
// frames run, and each rendered frame is read back (and saved under the build folder's
// render-frames/, to look at).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/common/GameAssets.h"
#include "app/common/GameHost.h"
#include "platform/base/Log.h"
#include "platform/scenefile/SceneFile.h"
#include "platform/store/KeyValueStore.h"
#include "render/FrameCapture.h"
#include "render/Renderer.h"
#include "render/native/OffscreenContext.h"

namespace railhead::testing {

struct Rgb {
  int r, g, b;
};

class FrameHarness {
 public:
  FrameHarness(int width, int height) : width_(width), height_(height) {
    Log::setConsoleEcho(false);
    std::string error;
    context_ = OffscreenContext::create(width, height, error);
    if (!context_) {
      ADD_FAILURE() << "no offscreen GL context: " << error;
      return;
    }
    HostSettings settings;
    settings.assets = assetsFolder();
    host_ = std::make_unique<GameHost>(store, settings);
    renderer_ = std::make_unique<Renderer>();
    host_->engine.addSystem(*renderer_);
  }
  ~FrameHarness() {
    if (host_ && renderer_) host_->engine.removeSystem(*renderer_);
    host_.reset();
    renderer_.reset();
  }

  bool ready() const { return context_ != nullptr; }
  GameHost& host() { return *host_; }
  Engine& engine() { return host_->engine; }
  Renderer& renderer() { return *renderer_; }

  // Loads a scene file as build index 0 and runs its first frame.
  void loadFile(const std::string& path) {
    engine().setSceneBuilder(0, SceneFile::builder(path));
    loadScene(0);
  }
  void loadScene(int buildIndex) {
    engine().loadScene(buildIndex);
    frames(1);
  }
  void frames(int n, InputFeed feed = {}) {
    feed.screenSize = Vec2(static_cast<float>(width_), static_cast<float>(height_));
    for (int i = 0; i < n; ++i) {
      host_->setInputFeed(feed);
      engine().frame(1.0 / 60.0);
    }
  }
  // Draws the current scene and reads it back; the picture is kept as render-frames/<name>.png.
  void render(const std::string& name) {
    context_->bind();
    renderer_->draw(engine(), width_, height_);
    context_->read(pixels_);
    std::filesystem::path folder = std::filesystem::path(RAILHEAD_BINARY_DIR) / "render-frames";
    std::filesystem::create_directories(folder);
    std::string error;
    writePng((folder / (name + ".png")).string(), width_, height_, pixels_, error);
  }

  // A pixel of the last frame, from the top-left corner.
  Rgb at(int x, int y) const {
    size_t i = (static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
  }
  // How many pixels of a box (top-left x, y, size w, h) pass a test.
  template <class Test>
  int count(int x, int y, int w, int h, Test test) const {
    int n = 0;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i)
        if (test(at(i, j))) ++n;
    return n;
  }
  int width() const { return width_; }
  int height() const { return height_; }

  KeyValueStore store;

 private:
  int width_, height_;
  std::unique_ptr<OffscreenContext> context_;
  std::unique_ptr<GameHost> host_;
  std::unique_ptr<Renderer> renderer_;
  std::vector<uint8_t> pixels_;
};

}  // namespace railhead::testing
