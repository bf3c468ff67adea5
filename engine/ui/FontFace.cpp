/*
 * Wraps one FreeType face and converts its 26.6 fixed-point values (64 units to a pixel) to float
 * pixels. The face holds a single current size and a single glyph slot, which all methods share.
 * Those that depend on the size therefore go through UseSize or LoadGlyph first, and Rasterize
 * copies its result out before the next load overwrites the slot. This shared state also means one
 * face must not be used from two threads at once.
 */
#include "engine/ui/FontFace.h"

#include <cstdlib>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "engine/ui/FontError.h"

namespace engine::ui {

namespace {

void Check(FT_Error error, const char* what) {
  if (error) throw FontError(std::string(what) + " failed with FreeType error " + std::to_string(error));
}

// Copies an 8-bit grey bitmap row by row, whichever way its pitch runs.
GlyphBitmap CopyBitmap(const FT_Bitmap& bitmap, int left, int top) {
  GlyphBitmap copy;
  copy.left = left;
  copy.top = top;
  // A glyph without ink returns a bitmap of zero size that still carries its bearings.
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.rows == 0 || bitmap.width == 0) return copy;
  copy.width = static_cast<int>(bitmap.width);
  copy.height = static_cast<int>(bitmap.rows);
  copy.alpha.resize(static_cast<std::size_t>(copy.width) * copy.height);
  const int pitch = bitmap.pitch;
  for (int row = 0; row < copy.height; ++row) {
    // A negative pitch stores the bottom row first.
    const int sourceRow = pitch >= 0 ? row : copy.height - 1 - row;
    const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(sourceRow) * std::abs(pitch);
    std::copy(source, source + copy.width,
              copy.alpha.begin() + static_cast<std::ptrdiff_t>(row) * copy.width);
  }
  return copy;
}

}  // namespace

FontFace::FontFace(FT_LibraryRec_* library, const std::filesystem::path& path) : _library(library) {
  if (FT_New_Face(_library, path.c_str(), 0, &_face)) {
    // The destructor does not run when the constructor throws, so nothing is left to close.
    _face = nullptr;
    throw FontError("cannot open the font " + path.string());
  }
}

FontFace::~FontFace() {
  FT_Done_Face(_face);
}

unsigned FontFace::GlyphIndex(char32_t codePoint) const {
  return FT_Get_Char_Index(_face, codePoint);
}

void FontFace::UseSize(int pixelSize) {
  if (pixelSize == _currentSize) return;
  // A width of 0 tells FreeType to use the height for both.
  Check(FT_Set_Pixel_Sizes(_face, 0, static_cast<FT_UInt>(pixelSize)), "FT_Set_Pixel_Sizes");
  // Recorded only after success, so a failed size is tried again on the next call.
  _currentSize = pixelSize;
}

void FontFace::LoadGlyph(unsigned glyph, int pixelSize) {
  UseSize(pixelSize);
  // Embedded bitmaps are refused because the stroker in Rasterize needs a vector outline.
  Check(FT_Load_Glyph(_face, glyph, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP), "FT_Load_Glyph");
}

LineMetrics FontFace::Lines(int pixelSize) {
  UseSize(pixelSize);
  const FT_Size_Metrics& metrics = _face->size->metrics;
  return {static_cast<float>(metrics.ascender) / 64.0f, static_cast<float>(metrics.descender) / 64.0f,
          static_cast<float>(metrics.height) / 64.0f};
}

float FontFace::Advance(unsigned glyph, int pixelSize) {
  // The size fills the upper 32 bits and the glyph the lower, so no two pairs share a key.
  const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | glyph;
  if (auto it = _advances.find(key); it != _advances.end()) return it->second;
  LoadGlyph(glyph, pixelSize);
  const float advance = static_cast<float>(_face->glyph->advance.x) / 64.0f;
  _advances.emplace(key, advance);
  return advance;
}

float FontFace::Kerning(unsigned left, unsigned right, int pixelSize) {
  // Glyph 0 stands for a missing character, which has no meaningful kerning.
  if (!FT_HAS_KERNING(_face) || left == 0 || right == 0) return 0;
  UseSize(pixelSize);
  FT_Vector kerning{};
  // A failed lookup costs only the adjustment, so it gives 0 instead of throwing.
  if (FT_Get_Kerning(_face, left, right, FT_KERNING_DEFAULT, &kerning)) return 0;
  return static_cast<float>(kerning.x) / 64.0f;
}

GlyphBitmap FontFace::Rasterize(unsigned glyph, int pixelSize, int outlinePixels) {
  LoadGlyph(glyph, pixelSize);
  if (outlinePixels <= 0) {
    Check(FT_Render_Glyph(_face->glyph, FT_RENDER_MODE_NORMAL), "FT_Render_Glyph");
    return CopyBitmap(_face->glyph->bitmap, _face->glyph->bitmap_left, _face->glyph->bitmap_top);
  }
  FT_Glyph copy = nullptr;
  // Takes a separate copy of the slot's glyph, which the caller must free. Check throws, so every
  // error path below releases the raw handles before calling it.
  Check(FT_Get_Glyph(_face->glyph, &copy), "FT_Get_Glyph");
  FT_Stroker stroker = nullptr;
  if (FT_Error error = FT_Stroker_New(_library, &stroker)) {
    FT_Done_Glyph(copy);
    Check(error, "FT_Stroker_New");
  }
  // The radius is in 26.6 units too: 3 pixels are passed as 192.
  FT_Stroker_Set(stroker, static_cast<FT_Fixed>(outlinePixels) * 64, FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  // Both calls replace the glyph they are given (destroying the old one) on success.
  FT_Error error = FT_Glyph_StrokeBorder(&copy, stroker, 0, 1);
  FT_Stroker_Done(stroker);
  if (!error) error = FT_Glyph_To_Bitmap(&copy, FT_RENDER_MODE_NORMAL, nullptr, 1);
  if (error) {
    // After a failure copy still holds the last valid glyph, whichever of the two calls failed.
    FT_Done_Glyph(copy);
    Check(error, "stroking a glyph");
  }
  const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(copy);
  GlyphBitmap bitmap = CopyBitmap(bitmapGlyph->bitmap, bitmapGlyph->left, bitmapGlyph->top);
  FT_Done_Glyph(copy);
  return bitmap;
}

}  // namespace engine::ui
