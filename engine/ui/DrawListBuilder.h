#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/GlyphCache.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiDrawCommand.h"
#include "engine/ui/UiLayout.h"

namespace engine::ui {

class FontLibrary;
class Image;
class Text;

// Turns a layout pass into quads for the renderer: one per image, and per text one per glyph (the
// outline pass first when the text has one). Button tints multiply their target graphics' colours.
// Text layouts are kept between frames while nothing about them changes.
class DrawListBuilder {
 public:
  // Rebuilds the list; fonts may be null, in which case texts draw nothing.
  void Build(const UiLayout& layout, FontLibrary* fonts, GlyphCache& glyphs);
  const std::vector<UiDrawCommand>& Commands() const { return _commands; }

 private:
  struct CachedText {
    std::string text;
    TextLayoutSettings settings;
    FontStyle style = FontStyle::Regular;
    TextLayout layout;
    bool used = false;
  };

  // False when a glyph did not fit in the atlas and allowMissing is off.
  bool TryBuild(const UiLayout& layout, FontLibrary* fonts, GlyphCache& glyphs, bool allowMissing);
  void AddImage(const Image& image, Color tint, const Rect& clip);
  bool AddText(const Text& text, Color tint, const Rect& clip, FontLibrary& fonts, GlyphCache& glyphs,
               bool allowMissing);
  bool AddGlyphs(const Text& text, const TextLayout& layout, int pixelSize, Color tint, const Rect& clip,
                 FontFace& face, GlyphCache& glyphs, bool allowMissing);
  const TextLayout& LayoutOf(const Text& text, FontFace& face, const TextLayoutSettings& settings);

  std::vector<UiDrawCommand> _commands;
  std::unordered_map<const Text*, CachedText> _textLayouts;
  bool _warnedAtlasFull = false;
};

}  // namespace engine::ui
