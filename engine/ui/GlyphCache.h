#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/ui/FontFace.h"
#include "engine/ui/FontStyle.h"
#include "engine/ui/GlyphAtlas.h"

namespace engine::ui {

// Which rendering of a glyph: face, glyph, pixel size and outline thickness (0: the glyph itself).
struct GlyphKey {
  FontStyle style = FontStyle::Regular;
  unsigned glyph = 0;
  int pixelSize = 0;
  int outlinePixels = 0;

  friend bool operator==(const GlyphKey&, const GlyphKey&) = default;
};

// A glyph in the atlas and its bearing in pixels (left of the pen, top above the baseline).
struct CachedGlyph {
  AtlasRegion region;
  int left = 0;
  int top = 0;
};

// Rendered glyphs kept in one atlas. When the atlas fills up it can be grown, which empties it:
// everything is rendered again at the new size.
class GlyphCache {
 public:
  static constexpr int InitialAtlasSize = 512;
  static constexpr int MaxAtlasSize = 4096;

  GlyphCache() : _atlas(InitialAtlasSize) {}

  // The glyph, rendered into the atlas on first use; nullptr when the atlas is full.
  const CachedGlyph* Get(FontFace& face, const GlyphKey& key);
  // True while the atlas is below its largest size.
  bool CanGrow() const { return _atlas.Width() < MaxAtlasSize; }
  // Doubles the atlas and forgets every glyph.
  void Grow();
  GlyphAtlas& Atlas() { return _atlas; }
  const GlyphAtlas& Atlas() const { return _atlas; }

 private:
  struct KeyHash {
    std::size_t operator()(const GlyphKey& key) const;
  };

  GlyphAtlas _atlas;
  std::unordered_map<GlyphKey, CachedGlyph, KeyHash> _glyphs;
};

}  // namespace engine::ui
