#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine::ui {

// A place in the atlas, in pixels from its first row.
struct AtlasRegion {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// A square one-byte-a-pixel (alpha) texture on the CPU, filled shelf by shelf. Row 0 is the first
// row in memory. The dirty flag tells the renderer to upload it again (unpack alignment 1).
class GlyphAtlas {
 public:
  // An empty atlas of size x size pixels.
  explicit GlyphAtlas(int size);

  // Copies a bitmap (rows from the top, tightly packed) in, or returns nothing when it does not fit.
  std::optional<AtlasRegion> Insert(int width, int height, const std::uint8_t* alpha);
  // Empties the atlas and gives it a new size.
  void Reset(int size);

  int Width() const { return _size; }
  int Height() const { return _size; }
  const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
  // True when the pixels changed since the last ClearDirty.
  bool IsDirty() const { return _dirty; }
  // Called by the renderer once it has uploaded the pixels.
  void ClearDirty() { _dirty = false; }

 private:
  static constexpr int Padding = 1;  // keeps filtering from bleeding between glyphs

  int _size;
  std::vector<std::uint8_t> _pixels;
  int _shelfX = Padding;
  int _shelfY = Padding;
  int _shelfHeight = 0;
  bool _dirty = true;
};

}  // namespace engine::ui
