/*
 * Packs bitmaps left to right on shelves, each as high as its tallest bitmap. Space is never given
 * back singly; Reset wipes everything, so regions handed out earlier lose their meaning.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <stdexcept>

namespace engine::ui {

GlyphAtlas::GlyphAtlas(int size) : _size(0) {
  Reset(size);
}

void GlyphAtlas::Reset(int size) {
  if (size <= 0) throw std::invalid_argument("atlas size must be positive");
  _size = size;
  _pixels.assign(static_cast<std::size_t>(size) * size, 0);
  _shelfX = Padding;
  _shelfY = Padding;
  _shelfHeight = 0;
  _dirty = true;
}

std::optional<AtlasRegion> GlyphAtlas::Insert(int width, int height, const std::uint8_t* alpha) {
  if (width < 0 || height < 0) throw std::invalid_argument("bitmap size must not be negative");
  if (width + 2 * Padding > _size) return std::nullopt;
  // In a 512 atlas with the shelf at x 490, a width of 30 needs 521, so a new shelf starts below
  // the tallest bitmap of this one.
  if (_shelfX + width + Padding > _size) {
    _shelfY += _shelfHeight + Padding;
    _shelfX = Padding;
    _shelfHeight = 0;
  }
  if (_shelfY + height + Padding > _size) return std::nullopt;
  const AtlasRegion region{_shelfX, _shelfY, width, height};
  for (int row = 0; row < height; ++row) {
    const std::uint8_t* source = alpha + static_cast<std::ptrdiff_t>(row) * width;
    std::copy(source, source + width,
              _pixels.begin() + static_cast<std::ptrdiff_t>(region.y + row) * _size + region.x);
  }
  _shelfX += width + Padding;
  _shelfHeight = std::max(_shelfHeight, height);
  // An empty bitmap changes no pixels and needs no upload.
  if (width > 0 && height > 0) _dirty = true;
  return region;
}

}  // namespace engine::ui
