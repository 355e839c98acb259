#include "app/web/FirstPicture.h"

#include "render/GlTexture.h"

namespace railhead {

FirstPicture::~FirstPicture() { release(); }

bool FirstPicture::ready(int width, int height, const Callable<void()>& drawInto) {
  if (done_) return true;
  if (!fence_) {
    // The canvas's own formats, so that what the GPU prepares is what the real frame uses.
    colour_ = makeRenderbuffer(0, GL_RGBA8, width, height);
    depth_ = makeRenderbuffer(0, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    drawInto();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    fence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    if (!fence_) done_ = true;  // no fence to ask: show the next frame as it comes
    return done_;
  }
  GLenum state = glClientWaitSync(fence_, 0, 0);
  if (state == GL_TIMEOUT_EXPIRED && ++frames_ < kMostFrames) return false;
  release();
  done_ = true;
  return true;
}

void FirstPicture::release() {
  if (fence_) glDeleteSync(fence_);
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (colour_) glDeleteRenderbuffers(1, &colour_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  fence_ = nullptr;
  framebuffer_ = colour_ = depth_ = 0;
}

}  // namespace railhead
