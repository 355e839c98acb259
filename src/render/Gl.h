#pragma once
// The one place the render layer takes its GL from: OpenGL ES 3.0 on the desktop, WebGL 2
// in the browser (emscripten maps the same header onto it).
#include <GLES3/gl3.h>
