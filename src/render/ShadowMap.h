#pragma once
#include "render/GlProgram.h"
#include "render/ShadowFit.h"

namespace railhead {

// The sun's depth picture of the world near the camera: a square depth texture (compared on
// sampling, so one tap filters four texels) and the program that draws shapes into it. Its
// side comes from the graphics setting; 0 means no shadows and no texture at all.
class ShadowMap {
 public:
  ShadowMap();
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // Makes (or drops, at 0) the texture at `size` texels a side; a size it already has costs nothing.
  void resize(int size);
  int size() const { return size_; }
  bool enabled() const { return size_ > 0 && depthProgram_.valid(); }

  // Binds the map as the framebuffer, clears it, and makes the depth program current with the
  // sun's matrix of `fit`. The caller draws the casters and then calls end().
  void begin(const ShadowFit& fit);
  // Gives back the framebuffer and viewport that were bound before begin().
  void end();
  GLuint texture() const { return texture_; }

 private:
  GlProgram depthProgram_;
  GLint viewProjection_ = -1;
  GLuint texture_ = 0, framebuffer_ = 0;
  int size_ = 0;
  GLint previousFramebuffer_ = 0;
  GLint previousViewport_[4] = {0, 0, 0, 0};
};

}  // namespace railhead
