#pragma once
#include <string>
#include <string_view>

#include "render/Gl.h"

namespace railhead {

// A linked shader program. Both sources start with "#version 300 es" so the same text runs
// on OpenGL ES 3 and WebGL 2. A program that fails to build logs the compiler's words and
// stays invalid (drawing with it draws nothing), so a driver quirk never takes the game down.
class GlProgram {
 public:
  GlProgram(std::string_view name, const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool valid() const { return program_ != 0; }
  GLuint id() const { return program_; }
  // -1 (ignored by glUniform*) for a name the compiler dropped.
  GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }
  void use() const { glUseProgram(program_); }

 private:
  GLuint program_ = 0;
};

}  // namespace railhead
