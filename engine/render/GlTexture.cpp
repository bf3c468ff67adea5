/*
 * Copies a texture's RGBA pixels and its mip levels into one GL texture object. The constructor
 * allocates every level; Update rewrites them in place as long as the size is unchanged. Both work
 * on whichever texture unit is active and leave the texture bound there, while Bind selects its
 * unit first.
 */
#include "engine/render/GlTexture.h"

#include "engine/render/MipChain.h"

namespace engine::render {

namespace {

// The texture's mipmaps below level 0, into the bound texture: replacing the levels already there,
// or allocating them.
void UploadLevelsBelow(const Texture& texture, bool replace) {
  const std::vector<MipLevel> levels = MipLevelsBelow(texture);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const MipLevel& level = levels[i];
    // Level 0 is uploaded by the caller, so levels[0] goes to GL level 1.
    const auto index = static_cast<GLint>(i + 1);
    if (replace) {
      glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level.width, level.height, GL_RGBA, GL_UNSIGNED_BYTE,
                      level.pixels.data());
    } else {
      glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   level.pixels.data());
    }
  }
}

}  // namespace

GlTexture::GlTexture(const Texture& texture)
    : _width(texture.Width()), _height(texture.Height()), _version(texture.Version()) {
  glGenTextures(1, &_id);
  glBindTexture(GL_TEXTURE_2D, _id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.Pixels().data());
  // The minifying filter below reads mipmaps, and a texture with levels missing is incomplete and
  // samples as black.
  UploadLevelsBelow(texture, false);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

bool GlTexture::Update(const Texture& texture) {
  // Returns before any GL call, so on a size change the old pixels and version stay as they were.
  if (texture.Width() != _width || texture.Height() != _height) return false;
  glBindTexture(GL_TEXTURE_2D, _id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE,
                  texture.Pixels().data());
  // The levels follow the new pixels too; otherwise the surface would show the old image at a
  // distance.
  UploadLevelsBelow(texture, true);
  // Recorded after the upload, so Version names the pixels now on the GPU.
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
