/*
 * Creates an OpenGL ES context with no surface and supplies the framebuffers that a window would
 * otherwise provide. create() opens a display, makes the context current and builds the targets;
 * frames are then drawn into the multisampled framebuffer, and read() resolves them into a
 * single-sample one to fetch the pixels. The GL calls here act on the current context, so this one
 * must be current whenever targets are made, freed, bound or read.
 */
#include "render/native/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "render/Gl.h"

namespace railhead {

// The context handle doubles as a marker: while it is EGL_NO_CONTEXT the destructor has nothing to
// release.
struct OffscreenContext::Egl {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
};

namespace {

// Call it straight after the failing call, because eglGetError() reports only the most recent EGL
// call.
std::string eglFailure(const char* what) {
  char code[16];
  snprintf(code, sizeof code, "0x%04x", eglGetError());
  return std::string(what) + " failed (EGL error " + code + ")";
}

// The surfaceless platform first (works with no X server); the default display otherwise.
EGLDisplay openDisplay() {
  // An extension function has to be looked up at run time; a null result leads to the default
  // display below.
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (getPlatformDisplay) {
    EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) return d;
  }
  EGLDisplay d = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) return d;
  return EGL_NO_DISPLAY;
}

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::create(int width, int height, std::string& error) {
  std::unique_ptr<OffscreenContext> self(new OffscreenContext());
  self->egl_ = std::make_unique<Egl>();
  Egl& egl = *self->egl_;
  egl.display = openDisplay();
  if (egl.display == EGL_NO_DISPLAY) {
    error = "no EGL display (is Mesa's EGL installed? libegl-mesa0, libgl1-mesa-dri)";
    return nullptr;
  }
  const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  eglChooseConfig(egl.display, configAttributes, &config, 1, &count);
  // eglCreateContext() makes a context for the API bound at that moment, so this has to come
  // first.
  if (!eglBindAPI(EGL_OPENGL_ES_API)) {
    error = eglFailure("eglBindAPI");
    return nullptr;
  }
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  // Finding no matching config is not a failure here: the context is then requested without one.
  egl.context = eglCreateContext(egl.display, count > 0 ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttributes);
  if (egl.context == EGL_NO_CONTEXT) {
    error = eglFailure("eglCreateContext (OpenGL ES 3.0)");
    return nullptr;
  }
  if (!eglMakeCurrent(egl.display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl.context)) {
    error = eglFailure("eglMakeCurrent without a surface");
    return nullptr;
  }
  self->width_ = width;
  self->height_ = height;
  // Needs both the current context and the size set just above.
  self->makeTargets();
  return self;
}

OffscreenContext::~OffscreenContext() {
  if (!egl_ || egl_->context == EGL_NO_CONTEXT) return;
  // The targets belong to the context, so they go while it is still current; it is then released
  // before being destroyed.
  freeTargets();
  eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(egl_->display, egl_->context);
}

void OffscreenContext::makeTargets() {
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // Takes 4 samples, or the driver's maximum if lower. Colour and depth must use the same count
  // for the framebuffer to be complete.
  GLsizei samples = maxSamples < 4 ? maxSamples : 4;

  glGenRenderbuffers(1, &samplesColour_);
  glBindRenderbuffer(GL_RENDERBUFFER, samplesColour_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width_, height_);
  glGenRenderbuffers(1, &samplesDepth_);
  glBindRenderbuffer(GL_RENDERBUFFER, samplesDepth_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width_, height_);
  glGenFramebuffers(1, &samplesFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, samplesFbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, samplesColour_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, samplesDepth_);

  // glReadPixels() cannot read a multisampled framebuffer, hence this plain copy. It has no depth,
  // as only colour is read back.
  glGenRenderbuffers(1, &resolvedColour_);
  glBindRenderbuffer(GL_RENDERBUFFER, resolvedColour_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
  glGenFramebuffers(1, &resolvedFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, resolvedFbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolvedColour_);
  bind();
}

void OffscreenContext::freeTargets() {
  glDeleteFramebuffers(1, &samplesFbo_);
  glDeleteFramebuffers(1, &resolvedFbo_);
  glDeleteRenderbuffers(1, &samplesColour_);
  glDeleteRenderbuffers(1, &samplesDepth_);
  glDeleteRenderbuffers(1, &resolvedColour_);
}

// An unchanged size keeps the current picture; any other size starts with new, undefined contents
// and leaves the multisampled target bound.
void OffscreenContext::resize(int width, int height) {
  if (width == width_ && height == height_) return;
  freeTargets();
  width_ = width;
  height_ = height;
  makeTargets();
}

void OffscreenContext::bind() { glBindFramebuffer(GL_FRAMEBUFFER, samplesFbo_); }

void OffscreenContext::read(std::vector<uint8_t>& rgba) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, samplesFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolvedFbo_);
  // A multisample resolve requires equal rectangles and matching colour formats, which is why both
  // targets are RGBA8 of the same size.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolvedFbo_);
  // Four bytes per pixel, so 640 by 480 needs 1,228,800; widening before multiplying keeps the
  // product out of int.
  rgba.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // Restores the drawing target, since the resolve left the other framebuffer bound.
  bind();
}

}  // namespace railhead
