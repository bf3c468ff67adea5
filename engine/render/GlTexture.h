#pragma once

#include <cstdint>

#include "engine/render/GlApi.h"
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
  // Uploads the texture's current pixels into this GPU copy; false when its size changed, so the copy
  // must be made anew. Textures rewritten every frame (a mask being wiped) keep one GL object this way.
  bool Update(const Texture& texture);
  void Bind(GLenum unit) const;

 private:
  GLuint _id = 0;
  int _width;
  int _height;
  std::uint64_t _version;
};

}  // namespace engine::render
