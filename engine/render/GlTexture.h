#pragma once

#include <cstdint>

#include <epoxy/gl.h>

#include "engine/render/Texture.h"

namespace engine::render {

// A texture's pixels on the GPU, repeating, with mipmaps, and the version it was uploaded from.
class GlTexture {
 public:
  explicit GlTexture(const Texture& texture);
  ~GlTexture();
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  std::uint64_t Version() const { return _version; }
  void Bind(GLenum unit) const;

 private:
  GLuint _id = 0;
  std::uint64_t _version;
};

}  // namespace engine::render
