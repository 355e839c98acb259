/*
 * Draws the running game into an offscreen context and writes numbered PNGs, with an optional line
 * of render figures for each. Starting it adds a renderer and a screenshot system to the engine
 * and hooks the simulator's frames. The timed pictures and the game's own screenshots share one
 * drawing path, so both come out at the current screen size.
 */
#include "app/sim/FrameRecorder.h"

#include <cstdio>
#include <filesystem>

#include "app/sim/SimRun.h"
#include "app/sim/Simulator.h"
#include "platform/media/ScreenCapture.h"
#include "platform/base/Log.h"
#include "render/FrameCapture.h"
#include "render/Renderer.h"
#include "render/native/OffscreenContext.h"

namespace railhead {

FrameRecorder::FrameRecorder(Simulator& sim, std::string folder, double every)
    : sim_(sim), folder_(std::move(folder)), every_(every) {}

std::unique_ptr<FrameRecorder> FrameRecorder::start(Simulator& sim, const SimPictures& pictures, std::string& error) {
  const std::string& folder = pictures.folder;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    error = "cannot create " + folder + ": " + ec.message();
    return nullptr;
  }
  Vec2 screen = sim.host().input.screenSize();
  std::unique_ptr<FrameRecorder> self(new FrameRecorder(sim, folder, pictures.every));
  if (!pictures.stats.empty()) {
    self->stats_.reset(std::fopen(pictures.stats.c_str(), "w"));
    if (!self->stats_) {
      error = "cannot write " + pictures.stats;
      return nullptr;
    }
  }
  // The context comes before the renderer, and nothing is added to the engine until it exists, so
  // a failed start has no systems to remove.
  self->context_ = OffscreenContext::create(static_cast<int>(screen.x), static_cast<int>(screen.y), error);
  if (!self->context_) return nullptr;
  self->renderer_ = std::make_unique<Renderer>();
  sim.engine().addSystem(*self->renderer_);
  // The callbacks hold a plain pointer: handing the unique_ptr to the caller does not move the
  // recorder itself.
  FrameRecorder* recorder = self.get();
  self->screenshots_ = std::make_unique<FrameScreenshots>(
      [recorder](int& w, int& h, std::vector<uint8_t>& rgba) { recorder->grab(w, h, rgba); });
  sim.engine().addSystem(*self->screenshots_);
  sim.watchFrames([recorder] { recorder->afterFrame(); });
  return self;
}

FrameRecorder::~FrameRecorder() {
  // Either system may be null here, when start gave up early.
  if (screenshots_) sim_.engine().removeSystem(*screenshots_);
  if (renderer_) sim_.engine().removeSystem(*renderer_);
  renderer_.reset();
}

void FrameRecorder::grab(int& width, int& height, std::vector<uint8_t>& rgba) {
  // The picture is as large as the screen the game lays its interface out on.
  Vec2 screen = sim_.host().input.screenSize();
  context_->resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
  context_->bind();
  renderer_->draw(sim_.engine(), context_->width(), context_->height());
  context_->read(rgba);
  width = context_->width();
  height = context_->height();
}

void FrameRecorder::afterFrame() {
  double now = sim_.engine().time().unscaledTime;
  // The tiny allowance keeps a rounded time sum from missing its picture by a frame.
  if (now + 1e-9 < nextAt_) return;
  // Steps from the due time, not from now, so lateness does not add up: with 0.5 between pictures,
  // one taken at 0.52 leaves the next due at 1.0.
  nextAt_ += every_;
  int width = 0, height = 0;
  grab(width, height, pixels_);
  char name[32];
  std::snprintf(name, sizeof name, "frame-%05d.png", ++written_);
  std::string error;
  if (!writePng((std::filesystem::path(folder_) / name).string(), width, height, pixels_, error)) logWarning(error);
  // Must follow grab, since the figures are those of the renderer's latest draw.
  writeStats();
}

void FrameRecorder::writeStats() {
  if (!stats_) return;
  const FrameStats& s = renderer_->stats();
  std::fprintf(stats_.get(),
               "{\"picture\":%d,\"frame\":%ld,\"triangles\":%ld,\"drawCalls\":%d,\"instances\":%d,\"culled\":%d,"
               "\"worldScale\":%.2f,\"worldSamples\":%d}\n",
               written_, static_cast<long>(sim_.engine().time().frameCount), s.triangles, s.drawCalls, s.instances,
               s.culled, s.worldScale, s.worldSamples);
}

}  // namespace railhead
