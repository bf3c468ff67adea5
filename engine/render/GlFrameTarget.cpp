/*
 * Owns one offscreen framebuffer and the colour and depth renderbuffers attached to it.
 * BindForDrawing creates them on first use or at a new size, then directs drawing there;
 * BlitToScreen and ReadPixels later use the same framebuffer as a read source. The stored width
 * and height describe the storage that exists, and 0 means there is none.
 */
#include "engine/render/GlFrameTarget.h"

#include "engine/render/RenderError.h"

namespace engine::render {

GlFrameTarget::~GlFrameTarget() {
  Release();
}

// Works on a target that was never made, since GL ignores deletes of name 0. Zeroing the names
// keeps a second call harmless and makes the next BindForDrawing create everything again.
void GlFrameTarget::Release() {
  glDeleteFramebuffers(1, &_framebuffer);
  glDeleteRenderbuffers(1, &_colour);
  glDeleteRenderbuffers(1, &_depth);
  _framebuffer = _colour = _depth = 0;
  _width = _height = 0;
}

void GlFrameTarget::BindForDrawing(int width, int height) {
  if (width != _width || height != _height || _framebuffer == 0) {
    Release();
    glGenFramebuffers(1, &_framebuffer);
    glGenRenderbuffers(1, &_colour);
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    // The size is recorded only after this check, so a failure leaves zeros and the next call
    // starts afresh.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      Release();
      throw RenderError("cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                        " framebuffer");
    }
    _width = width;
    _height = height;
  }
  // Needed even when the size is unchanged, because BlitToScreen leaves the default framebuffer
  // bound.
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, width, height);
}

void GlFrameTarget::BlitToScreen(int screenWidth, int screenHeight) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Linear filtering smooths a size difference; GL allows it here because only colour is copied,
  // not depth.
  glBlitFramebuffer(0, 0, _width, _height, 0, 0, screenWidth, screenHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Texture GlFrameTarget::ReadPixels() const {
  if (_framebuffer == 0) return Texture(1, 1, {0, 0, 0, 1});
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  // Rows are written without padding, matching the buffer: 3x2 pixels take 24 bytes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  return Texture::FromPixels(_width, _height, std::move(pixels));
}

}  // namespace engine::render
