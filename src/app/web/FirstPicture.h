#pragma once
#include "platform/base/Callable.h"
#include "render/Gl.h"

namespace railhead {

// The game's first picture is drawn once off screen before the canvas shows it. The GPU then
// compiles every shader for its first use and takes in the meshes and textures while the page
// goes on answering, and a fence says when it is through; drawn straight onto the canvas, all
// of that would land in the one frame the player sees first (a long stall on a phone's driver,
// and a long task of the page where the browser waits for the canvas's pixels).
class FirstPicture {
 public:
  FirstPicture() = default;
  FirstPicture(const FirstPicture&) = delete;
  FirstPicture& operator=(const FirstPicture&) = delete;
  ~FirstPicture();

  // Asked each frame until it says yes, and yes from then on: the first call draws the frame
  // (`drawInto`, into the framebuffer bound then) off screen; later calls look at the fence
  // without waiting. A GPU that never answers is not waited for longer than kMostFrames.
  bool ready(int width, int height, const Callable<void()>& drawInto);

  static constexpr int kMostFrames = 120;

 private:
  void release();

  GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
  GLsync fence_ = nullptr;
  int frames_ = 0;
  bool done_ = false;
};

}  // namespace railhead
