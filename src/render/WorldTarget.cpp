/*
 * Keeps an offscreen framebuffer for the world and stretches its picture over another framebuffer.
 * bind() rebuilds the target if needed and leaves it bound for drawing; present() then resolves
 * the samples, if there are any, into the picture texture and draws that with one triangle. Both
 * go by samples_ to tell which framebuffer holds the drawing, so present() follows a bind().
 * Construction, destruction and every call need the GL context current.
 */
#include "render/WorldTarget.h"

#include "render/GlTexture.h"

#include <algorithm>

#include "render/FullScreenTriangle.h"

namespace railhead {

namespace {

// One triangle over the screen (FullScreenTriangle.h), sampling the picture where it lies.
const char* overlayFragment = R"(#version 300 es
precision mediump float;
in vec2 vNdc;
uniform sampler2D uPicture;
out vec4 fragColour;
void main() { fragColour = vec4(texture(uPicture, vNdc * 0.5 + 0.5).rgb, 1.0); }
)";

}  // namespace

WorldTarget::WorldTarget() : program_("world overlay", fullScreenTriangleVertex, overlayFragment) {
  pictureUniform_ = program_.uniform("uPicture");
  glGenVertexArrays(1, &emptyVertexArray_);
}

WorldTarget::~WorldTarget() {
  free();
  glDeleteVertexArrays(1, &emptyVertexArray_);
}

// Builds from width_, height_ and samples_, which bind() sets first, after free() has dropped the
// old objects. With samples, only the multisampled framebuffer gets depth, as the resolved one
// merely receives colour.
void WorldTarget::make() {
  if (samples_ > 0) {
    multisampledColour_ = makeRenderbuffer(samples_, GL_RGBA8, width_, height_);
    multisampledDepth_ = makeRenderbuffer(samples_, GL_DEPTH_COMPONENT24, width_, height_);
    glGenFramebuffers(1, &multisampled_);
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, multisampledColour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, multisampledDepth_);
  } else {
    // Drawn into directly: the resolved target needs a depth buffer of its own.
    resolvedDepth_ = makeRenderbuffer(0, GL_DEPTH_COMPONENT24, width_, height_);
  }
  picture_ = makeLinearTexture(GL_RGBA8, width_, height_);
  glGenFramebuffers(1, &resolved_);
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);
  if (resolvedDepth_) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, resolvedDepth_);
}

// GL ignores the name 0 in these deletes, so this also works before the first make() and for the
// branch make() did not take. The zeros matter afterwards: make() attaches resolvedDepth_ only
// when it is nonzero.
void WorldTarget::free() {
  glDeleteFramebuffers(1, &multisampled_);
  glDeleteFramebuffers(1, &resolved_);
  glDeleteRenderbuffers(1, &multisampledColour_);
  glDeleteRenderbuffers(1, &multisampledDepth_);
  glDeleteRenderbuffers(1, &resolvedDepth_);
  glDeleteTextures(1, &picture_);
  multisampled_ = multisampledColour_ = multisampledDepth_ = resolved_ = picture_ = resolvedDepth_ = 0;
}

void WorldTarget::bind(int width, int height, int samples) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (samples > 0) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Clamped before the comparison below: with a limit of 4, a request for 8 is stored as 4 and
    // matches next time, where comparing the raw 8 would rebuild the target on every call.
    samples = std::min(samples, static_cast<int>(most));
  }
  if (width != width_ || height != height_ || samples != samples_ || !resolved_) {
    free();
    width_ = width;
    height_ = height;
    samples_ = samples;
    make();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, samples_ > 0 ? multisampled_ : resolved_);
  glViewport(0, 0, width_, height_);
}

void WorldTarget::present(GLuint screen, int width, int height) {
  if (samples_ > 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
    // GLES 3 resolves samples only between equal rectangles, so the scaling is left to the
    // triangle below.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, screen);
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_FALSE);
  program_.use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, picture_);
  glUniform1i(pictureUniform_, 0);
  glBindVertexArray(emptyVertexArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  // glClear obeys the depth mask too, so leaving it off would keep the next frame's depth from
  // being cleared. Depth test and blending stay off for the caller.
  glDepthMask(GL_TRUE);
}

}  // namespace railhead
