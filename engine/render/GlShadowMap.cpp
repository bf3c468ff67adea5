/*
 * Owns a depth texture and the framebuffer that renders into it. BeginDrawing leaves that
 * framebuffer and a viewport of the map's size set, so the caller has to bind its own target and
 * viewport before drawing anything else. BindForSampling then hands the same texture to a shader's
 * sampler2DShadow.
 */
#include "engine/render/GlShadowMap.h"

#include "engine/render/RenderError.h"

namespace engine::render {

GlShadowMap::GlShadowMap(int size) : _size(size) {
  glGenTextures(1, &_depth);
  glBindTexture(GL_TEXTURE_2D, _depth);
  // Unsigned integers: OpenGL ES (WebGL2) takes no float data for a 24-bit depth texture.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
               nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // A lookup yields 1 where the reference depth is at most the stored one and 0 elsewhere; linear
  // filtering blends those results, not the depths.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
  const GLenum noColour = GL_NONE;
  // With no colour attachment, desktop OpenGL 3.3 counts the framebuffer complete only if its draw
  // and read buffers are none.
  glDrawBuffers(1, &noColour);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    // The destructor does not run when a constructor throws, so both objects are released here.
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_depth);
    throw RenderError("cannot make the shadow map framebuffer");
  }
}

GlShadowMap::~GlShadowMap() {
  glDeleteFramebuffers(1, &_framebuffer);
  glDeleteTextures(1, &_depth);
}

void GlShadowMap::BeginDrawing() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, _size, _size);
  // The clear obeys the depth mask and the scissor test, so depth writes must be on and scissoring
  // off by now.
  glClear(GL_DEPTH_BUFFER_BIT);
}

void GlShadowMap::BindForSampling(GLenum unit) const {
  glActiveTexture(unit);
  glBindTexture(GL_TEXTURE_2D, _depth);
}

}  // namespace engine::render
