#pragma once

#include <cstdint>
#include <filesystem>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine::ui {

// Vertical metrics of a face at one pixel size, in pixels (y up from the baseline).
struct LineMetrics {
  float ascender = 0;
  float descender = 0;  // below the baseline, so negative
  float lineHeight = 0;
};

// A rendered glyph: an alpha bitmap (rows from the top) and its place relative to the pen on the
// baseline (left bearing, top above the baseline), in pixels.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<std::uint8_t> alpha;
};

// One FreeType face: glyph lookup, metrics and rendering at integer pixel sizes.
class FontFace {
 public:
  // Opens the font file; throws FontError when FreeType cannot read it.
  FontFace(FT_LibraryRec_* library, const std::filesystem::path& path);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // The glyph for a character, or 0 when the face has none.
  unsigned GlyphIndex(char32_t codePoint) const;
  LineMetrics Lines(int pixelSize);
  // How far the pen moves after the glyph, in pixels.
  float Advance(unsigned glyph, int pixelSize);
  // The adjustment between two glyphs in pixels (0 for faces without kerning).
  float Kerning(unsigned left, unsigned right, int pixelSize);
  // Renders the glyph, or with outlinePixels > 0 the glyph grown by that stroke (its outline).
  GlyphBitmap Rasterize(unsigned glyph, int pixelSize, int outlinePixels);

 private:
  void UseSize(int pixelSize);
  void LoadGlyph(unsigned glyph, int pixelSize);

  FT_LibraryRec_* _library;
  FT_FaceRec_* _face = nullptr;
  int _currentSize = 0;
  std::unordered_map<std::uint64_t, float> _advances;
};

}  // namespace engine::ui
