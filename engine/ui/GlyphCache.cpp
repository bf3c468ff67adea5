/*
 * Renders each glyph variant once and remembers its atlas region. Pointers from Get hold until
 * Grow, which clears the map along with the pixels its regions refer to.
 */
#include "engine/ui/GlyphCache.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace engine::ui {

std::size_t GlyphCache::KeyHash::operator()(const GlyphKey& key) const {
  // Overlapping bits can only make hashes collide; key equality still tells the glyphs apart.
  const std::uint64_t packed =
      (static_cast<std::uint64_t>(key.glyph) << 32) ^ (static_cast<std::uint64_t>(key.pixelSize) << 12) ^
      (static_cast<std::uint64_t>(key.outlinePixels) << 2) ^ static_cast<std::uint64_t>(key.style);
  return std::hash<std::uint64_t>{}(packed);
}

const CachedGlyph* GlyphCache::Get(FontFace& face, const GlyphKey& key) {
  if (auto it = _glyphs.find(key); it != _glyphs.end()) return &it->second;
  const GlyphBitmap bitmap = face.Rasterize(key.glyph, key.pixelSize, key.outlinePixels);
  const std::optional<AtlasRegion> region = _atlas.Insert(bitmap.width, bitmap.height, bitmap.alpha.data());
  // Nothing is stored on failure, so a later Get renders the glyph again.
  if (!region) return nullptr;
  return &_glyphs.emplace(key, CachedGlyph{*region, bitmap.left, bitmap.top}).first->second;
}

void GlyphCache::Grow() {
  _atlas.Reset(std::min(_atlas.Width() * 2, MaxAtlasSize));
  _glyphs.clear();
}

}  // namespace engine::ui
