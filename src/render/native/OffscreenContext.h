#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace railhead {

// A GLES 3 context without a window, for the simulator's frames, the render tests and the
// benchmarks: EGL on Mesa's surfaceless platform (no display server needed), drawing into a
// 4x multisampled framebuffer that is resolved when read.
class OffscreenContext {
 public:
  // Null, with the reason in `error`, when the machine offers no such context.
  static std::unique_ptr<OffscreenContext> create(int width, int height, std::string& error);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  void resize(int width, int height);
  // Binds the multisampled target; the renderer draws into what is bound.
  void bind();
  // Resolves the frame and reads it as RGBA, bottom row first.
  void read(std::vector<uint8_t>& rgba);

 private:
  struct Egl;
  OffscreenContext() = default;
  void makeTargets();
  void freeTargets();

  std::unique_ptr<Egl> egl_;
  int width_ = 0, height_ = 0;
  unsigned samplesFbo_ = 0, samplesColour_ = 0, samplesDepth_ = 0;
  unsigned resolvedFbo_ = 0, resolvedColour_ = 0;
};

}  // namespace railhead
