/*
 * Builds one variant of the lit shader by putting defines ahead of shared source, and feeds it the
 * values common to a camera's drawing. The constructor looks up uniform locations once and sets
 * those that stay fixed; SetFrame sends the rest from a LitFrame.
 */
#include "engine/render/GlLitProgram.h"

#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/GlShaders.h"

namespace engine::render {

namespace {

// The version line comes first because GLSL accepts no other directive before it, and the defines
// must precede the body that tests them.
std::string VariantSource(const char* body, bool textured, bool shadowed) {
  std::string source = "#version 330 core\n";
  if (textured) source += "#define TEXTURED\n";
  if (shadowed) source += "#define SHADOWED\n";
  return source + body;
}

void SetVector(GLint location, const Vector3& vector) {
  glUniform3f(location, vector.x, vector.y, vector.z);
}

}  // namespace

// _program is declared before the locations, so it is linked by the time their initialisers query
// it.
GlLitProgram::GlLitProgram(bool textured, bool shadowed, int shadowMapSize)
    : _program(VariantSource(shaders::LitVertex, textured, shadowed).c_str(),
               VariantSource(shaders::LitFragment, textured, shadowed).c_str()),
      _viewProjection(_program.Uniform("uViewProjection")),
      _lightViewProjection(_program.Uniform("uLightViewProjection")),
      _lightColor(_program.Uniform("uLightColor")),
      _lightDirection(_program.Uniform("uLightDirection")),
      _ambientSky(_program.Uniform("uAmbientSky")),
      _ambientEquator(_program.Uniform("uAmbientEquator")),
      _ambientGround(_program.Uniform("uAmbientGround")),
      _shadowTexelDepth(_program.Uniform("uShadowTexelDepth")) {
  // glUniform calls act on the program in use. The values stay with that program, so the texture
  // units and texel size need setting only once.
  _program.Use();
  glUniform1i(_program.Uniform("uTexture"), 0);
  glUniform1i(_program.Uniform("uShadowMap"), 1);
  // One texel's width in texture coordinates: 1/1024 for a 1024-texel map.
  glUniform1f(_program.Uniform("uShadowTexel"), 1.0f / static_cast<float>(shadowMapSize));
}

void GlLitProgram::SetFrame(const LitFrame& frame) const {
  glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
  glUniformMatrix4fv(_lightViewProjection, 1, GL_FALSE, glm::value_ptr(frame.lightViewProjection));
  SetVector(_lightColor, frame.lightColor);
  SetVector(_lightDirection, frame.lightDirection);
  SetVector(_ambientSky, frame.ambientSky);
  SetVector(_ambientEquator, frame.ambientEquator);
  SetVector(_ambientGround, frame.ambientGround);
  glUniform1f(_shadowTexelDepth, frame.shadowTexelDepth);
}

}  // namespace engine::render
