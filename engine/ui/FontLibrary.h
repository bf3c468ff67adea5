#pragma once

#include <filesystem>
#include <memory>

#include "engine/ui/FontFace.h"
#include "engine/ui/FontStyle.h"

namespace engine::ui {

// The FreeType library and the UI's two faces, DejaVu Sans and DejaVu Sans Bold.
class FontLibrary {
 public:
  static constexpr const char* RegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* BoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  // Opens both faces; throws FontError when FreeType or a font file cannot be opened.
  FontLibrary(const std::filesystem::path& regularPath = RegularPath,
              const std::filesystem::path& boldPath = BoldPath);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  FontFace& Face(FontStyle style) { return style == FontStyle::Bold ? *_bold : *_regular; }

 private:
  FT_LibraryRec_* _library = nullptr;
  std::unique_ptr<FontFace> _regular;
  std::unique_ptr<FontFace> _bold;
};

}  // namespace engine::ui
