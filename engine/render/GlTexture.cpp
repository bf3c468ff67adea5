#include "engine/render/GlTexture.h"

namespace engine::render {

GlTexture::GlTexture(const Texture& texture)
    : _width(texture.Width()), _height(texture.Height()), _version(texture.Version()) {
  glGenTextures(1, &_id);
  glBindTexture(GL_TEXTURE_2D, _id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.Pixels().data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

bool GlTexture::Update(const Texture& texture) {
  if (texture.Width() != _width || texture.Height() != _height) return false;
  glBindTexture(GL_TEXTURE_2D, _id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE,
                  texture.Pixels().data());
  glGenerateMipmap(GL_TEXTURE_2D);
  _version = texture.Version();
  return true;
}

GlTexture::~GlTexture() {
  glDeleteTextures(1, &_id);
}

void GlTexture::Bind(GLenum unit) const {
  glActiveTexture(unit);
  glBindTexture(GL_TEXTURE_2D, _id);
}

}  // namespace engine::render
