#pragma once
#include "render/Gl.h"

namespace railhead {

// A new 2-D texture of `format` (immutable storage, one level), sampled with linear filtering
// and clamped at its edges; left unbound.
GLuint makeLinearTexture(GLenum format, int width, int height);
// A new renderbuffer of `format` with `samples` per pixel (0: none); left bound.
GLuint makeRenderbuffer(int samples, GLenum format, int width, int height);

}  // namespace railhead
