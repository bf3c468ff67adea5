/*
 * Compiles a vertex and a fragment shader and links them into one program. Each source first has
 * its version line adapted to the context, then is compiled; a failure at either step becomes a
 * RenderError carrying GL's log. Shader objects are temporary, and only the program outlives the
 * constructor.
 */
#include "engine/render/GlProgram.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RenderError.h"

namespace engine::render {

namespace {

// The source in the context's dialect: its authored version line swapped for the context's.
std::string ForContext(std::string_view source) {
  const std::string_view authored = AuthoredShaderVersion;
  // A source that does not begin with the expected version line is passed on unchanged.
  if (!source.starts_with(authored)) return std::string(source);
  return ContextShaderVersion + std::string(source.substr(authored.size()));
}

GLuint CompileStage(GLenum stage, const char* authoredSource) {
  const std::string source = ForContext(authoredSource);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The extra zero byte keeps the text terminated even when GL reports a log length of 0.
  std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  // The log is copied out first, since it goes away with the shader.
  glDeleteShader(shader);
  throw RenderError(std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                    " shader does not compile: " + log.data());
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
  const GLuint vertex = CompileStage(GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = 0;
  try {
    fragment = CompileStage(GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    // The vertex shader is held as a bare name, so it must be deleted by hand before the exception
    // leaves.
    glDeleteShader(vertex);
    throw;
  }
  _id = glCreateProgram();
  glAttachShader(_id, vertex);
  glAttachShader(_id, fragment);
  glLinkProgram(_id);
  // GL keeps an attached shader until its program is deleted, so these calls only give up our hold
  // on it.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(_id, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return;
  GLint length = 0;
  glGetProgramiv(_id, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
  glGetProgramInfoLog(_id, length, nullptr, log.data());
  // The destructor does not run when a constructor throws, so the program is deleted here.
  glDeleteProgram(_id);
  throw RenderError(std::string("shader program does not link: ") + log.data());
}

GlProgram::~GlProgram() {
  glDeleteProgram(_id);
}

}  // namespace engine::render
