#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace engine::render {

// One level of a mipmap chain: RGBA8, rows bottom to top as in Texture.
struct MipLevel {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// The levels below a texture's own, down to 1x1: each half the size of the one above (rounded down,
// at least 1), every texel a bilinear sample of the level above at its centre.
// Made on the CPU because a software GL driver compiles a blit program for its first glGenerateMipmap
// of each kind of texture, which costs more than the whole chain of a small texture.
std::vector<MipLevel> MipLevelsBelow(const Texture& texture);

}  // namespace engine::render
