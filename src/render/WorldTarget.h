#pragma once
#include "render/GlProgram.h"

namespace railhead {

// Where the 3-D world is drawn when it is not drawn straight onto the screen: a framebuffer at
// a share of the screen's size, multisampled or not, laid over the whole screen afterwards
// (filtered, so a smaller world looks soft rather than blocky). The interface is then drawn on
// the screen itself, at every one of its pixels. The laying-over is a drawn triangle rather than
// a blit, so the screen may be multisampled itself (the simulator's offscreen frame is).
class WorldTarget {
 public:
  WorldTarget();
  ~WorldTarget();
  WorldTarget(const WorldTarget&) = delete;
  WorldTarget& operator=(const WorldTarget&) = delete;

  // Binds a target of `width` x `height` pixels with `samples` samples each (0: none), made
  // anew only when the size or the samples change.
  void bind(int width, int height, int samples);
  // Lays what was drawn over `screen` (a framebuffer), `width` x `height` pixels, and leaves
  // `screen` bound.
  void present(GLuint screen, int width, int height);

 private:
  void make();
  void free();

  GlProgram program_;
  GLint pictureUniform_ = -1;
  GLuint emptyVertexArray_ = 0;
  int width_ = 0, height_ = 0, samples_ = 0;
  GLuint multisampled_ = 0, multisampledColour_ = 0, multisampledDepth_ = 0;
  GLuint resolved_ = 0, picture_ = 0, resolvedDepth_ = 0;
};

}  // namespace railhead
