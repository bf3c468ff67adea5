#include "engine/render/MipChain.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::render {

namespace {

constexpr int Channels = 4;

struct Tap {
  int source;
  float weight;
};

// For each texel of a row (or column) of the smaller level, the two texels of the larger one that a
// bilinear sample at its centre blends, and their weights: what a GPU blit of the level does, so that
// the chain matches the one the driver made before (for even sizes, the mean of each pair).
std::vector<std::array<Tap, 2>> Taps(int sourceSize, int size) {
  std::vector<std::array<Tap, 2>> taps(static_cast<std::size_t>(size));
  const double ratio = static_cast<double>(sourceSize) / size;
  for (int i = 0; i < size; ++i) {
    const double centre = (i + 0.5) * ratio - 0.5;
    const double first = std::floor(centre);
    const auto weight = static_cast<float>(centre - first);
    const int low = std::clamp(static_cast<int>(first), 0, sourceSize - 1);
    const int high = std::clamp(static_cast<int>(first) + 1, 0, sourceSize - 1);
    taps[static_cast<std::size_t>(i)] = {Tap{low, 1 - weight}, Tap{high, weight}};
  }
  return taps;
}

MipLevel Halve(const MipLevel& above) {
  MipLevel level;
  level.width = std::max(above.width / 2, 1);
  level.height = std::max(above.height / 2, 1);
  level.pixels.resize(static_cast<std::size_t>(level.width) * static_cast<std::size_t>(level.height) *
                      Channels);
  const auto columns = Taps(above.width, level.width);
  const auto rows = Taps(above.height, level.height);
  for (int y = 0; y < level.height; ++y) {
    for (int x = 0; x < level.width; ++x) {
      float sum[Channels] = {0, 0, 0, 0};
      for (const Tap& row : rows[static_cast<std::size_t>(y)]) {
        for (const Tap& column : columns[static_cast<std::size_t>(x)]) {
          const std::size_t from =
              (static_cast<std::size_t>(row.source) * static_cast<std::size_t>(above.width) +
               static_cast<std::size_t>(column.source)) *
              Channels;
          const float weight = row.weight * column.weight;
          for (int c = 0; c < Channels; ++c)
            sum[c] += weight * above.pixels[from + static_cast<std::size_t>(c)];
        }
      }
      const std::size_t to = (static_cast<std::size_t>(y) * static_cast<std::size_t>(level.width) +
                              static_cast<std::size_t>(x)) *
                             Channels;
      for (int c = 0; c < Channels; ++c) {
        level.pixels[to + static_cast<std::size_t>(c)] =
            static_cast<std::uint8_t>(std::clamp(std::lround(sum[c]), 0L, 255L));
      }
    }
  }
  return level;
}

}  // namespace

std::vector<MipLevel> MipLevelsBelow(const Texture& texture) {
  std::vector<MipLevel> levels;
  MipLevel above{texture.Width(), texture.Height(), texture.Pixels()};
  while (above.width > 1 || above.height > 1) {
    levels.push_back(Halve(above));
    above = levels.back();
  }
  return levels;
}

}  // namespace engine::render
