#include "engine/render/PngWriter.h"

#include <cstring>

#include "engine/render/RenderError.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine::render {

void WritePng(const Texture& image, const std::filesystem::path& path) {
  // Textures keep the bottom row first, as GL reads back; PNG starts at the top.
  const std::size_t rowBytes = static_cast<std::size_t>(image.Width()) * 4;
  std::vector<std::uint8_t> topDown(image.Pixels().size());
  for (int y = 0; y < image.Height(); ++y) {
    std::memcpy(topDown.data() + static_cast<std::size_t>(image.Height() - 1 - y) * rowBytes,
                image.Pixels().data() + static_cast<std::size_t>(y) * rowBytes, rowBytes);
  }
  if (stbi_write_png(path.c_str(), image.Width(), image.Height(), 4, topDown.data(),
                     static_cast<int>(rowBytes)) == 0) {
    throw RenderError("cannot write the PNG " + path.string());
  }
}

}  // namespace engine::render
