#pragma once

#include <string>

#include "engine/render/GlApi.h"

namespace engine::render {

// A linked GLSL program; throws RenderError with the compiler's log when a stage fails.
class GlProgram {
 public:
  GlProgram(const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(_id); }
  // The location of a uniform; -1 (ignored by glUniform*) when the program does not use it.
  GLint Uniform(const char* name) const { return glGetUniformLocation(_id, name); }

 private:
  GLuint _id = 0;
};

}  // namespace engine::render
