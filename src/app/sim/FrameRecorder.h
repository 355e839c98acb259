#pragma once
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "render/FrameScreenshots.h"

namespace railhead {

class OffscreenContext;
class Renderer;
class Simulator;
struct SimPictures;

// The simulator's pictures: the game drawn offscreen (EGL, no display needed) after the first
// frame and then every `every` real seconds, as DIR/frame-00001.png, frame-00002.png, ...
// While it records, screenshots taken by the game are real pictures of the frame too.
class FrameRecorder {
 public:
  // Null with the reason when the folder cannot be made or no GL context can be had.
  static std::unique_ptr<FrameRecorder> start(Simulator& sim, const SimPictures& pictures, std::string& error);
  ~FrameRecorder();
  FrameRecorder(const FrameRecorder&) = delete;
  FrameRecorder& operator=(const FrameRecorder&) = delete;

 private:
  FrameRecorder(Simulator& sim, std::string folder, double every);
  // One line for the picture just drawn in the stats file (bench/render-views reads them).
  void afterFrame();
  void grab(int& width, int& height, std::vector<uint8_t>& rgba);
  void writeStats();

  Simulator& sim_;
  std::string folder_;
  double every_;
  double nextAt_ = 0.0;
  int written_ = 0;
  std::unique_ptr<OffscreenContext> context_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<FrameScreenshots> screenshots_;
  std::vector<uint8_t> pixels_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> stats_{nullptr, &std::fclose};
};

}  // namespace railhead
