/*
 * Compiles and links a pair of shaders, and logs the reason instead of throwing when a step fails.
 * The program id stays non-zero only after a successful link, which is what valid() tests.
 */
#include "render/GlProgram.h"

#include <vector>

#include "platform/base/Log.h"

namespace railhead {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The reported length counts the terminating zero and is 0 when there is no log, so at least one
  // zero byte is kept to return as an empty string.
  std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1), '\0');
  if (isProgram) glGetProgramInfoLog(object, length, nullptr, text.data());
  else glGetShaderInfoLog(object, length, nullptr, text.data());
  return text.data();
}

GLuint compile(std::string_view name, GLenum stage, const char* source) {
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    logError(std::string("shader ") + std::string(name) + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
             " does not compile: " + infoLog(shader, false));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view name, const char* vertexSource, const char* fragmentSource) {
  GLuint vs = compile(name, GL_VERTEX_SHADER, vertexSource);
  GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  if (vs && fs) {
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
      logError(std::string("shader ") + std::string(name) + " does not link: " + infoLog(program_, true));
      glDeleteProgram(program_);
      // Zero marks the program invalid and keeps the destructor from deleting it again.
      program_ = 0;
    }
  }
  // A shader attached to a live program is only flagged here and goes when the program does. When
  // just one stage compiled, this frees it.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
}

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

}  // namespace railhead
