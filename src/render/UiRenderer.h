#pragma once
#include "render/FontAtlas.h"
#include "render/GlProgram.h"
#include "render/UiBatch.h"

namespace railhead {

// Draws a UiBatch over the frame in one call: blended, no depth, pixel coordinates from the
// top-left corner. Owns the atlas texture, uploaded once, and the level pictures' texture,
// uploaded the first time a frame shows one.
class UiRenderer {
 public:
  explicit UiRenderer(const FontAtlas& atlas);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Returns the number of draw calls made (0 or 1).
  int draw(const UiBatch& batch, int width, int height);

 private:
  void uploadPictures(const UiBatch& batch);

  GlProgram program_;
  GLuint texture_ = 0, picturesTexture_ = 0, vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  size_t vertexCapacity_ = 0, quadCapacity_ = 0;
  GLint screenSizeUniform_ = -1, atlasUniform_ = -1, picturesUniform_ = -1;
};

}  // namespace railhead
