/*
 * Starts FreeType and owns the two faces opened from it, closing them before the library.
 */
#include "engine/ui/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/ui/FontError.h"

namespace engine::ui {

FontLibrary::FontLibrary(const std::filesystem::path& regularPath, const std::filesystem::path& boldPath) {
  if (FT_Init_FreeType(&_library)) throw FontError("cannot start FreeType");
  try {
    _regular = std::make_unique<FontFace>(_library, regularPath);
    _bold = std::make_unique<FontFace>(_library, boldPath);
  } catch (...) {
    // The destructor does not run for a constructor that throws, so a regular face already open is
    // closed here, ahead of its library.
    _regular.reset();
    FT_Done_FreeType(_library);
    throw;
  }
}

FontLibrary::~FontLibrary() {
  // Faces belong to the library: close them first.
  _bold.reset();
  _regular.reset();
  FT_Done_FreeType(_library);
}

}  // namespace engine::ui
