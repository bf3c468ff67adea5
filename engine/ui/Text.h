#pragma once

#include <string>

#include "engine/ui/Alignment.h"
#include "engine/ui/FontStyle.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// A string drawn in its rectangle in DejaVu Sans. Sizes are canvas units. With wrapping on, lines
// break at spaces to fit the rectangle's width (a word wider than the rectangle stays whole); text
// that does not fit spills out of the rectangle rather than being cut.
class Text : public Graphic {
 public:
  const std::string& GetText() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  float GetFontSize() const { return _fontSize; }
  // Sets the em size; values below 1 are raised to 1.
  void SetFontSize(float size);
  FontStyle GetFontStyle() const { return _fontStyle; }
  void SetFontStyle(FontStyle style) { _fontStyle = style; }
  Alignment GetAlignment() const { return _alignment; }
  void SetAlignment(Alignment alignment) { _alignment = alignment; }
  bool IsWrapping() const { return _wrap; }
  void SetWrapping(bool wrap) { _wrap = wrap; }
  // The outline fades with the text: it is drawn with its own alpha times the text colour's alpha.
  Color GetOutlineColor() const { return _outlineColor; }
  void SetOutlineColor(Color color) { _outlineColor = color; }
  float GetOutlineWidth() const { return _outlineWidth; }
  // Sets the outline's thickness around each glyph; 0 (the default) draws none.
  void SetOutlineWidth(float width);

 private:
  std::string _text;
  float _fontSize = 36;
  FontStyle _fontStyle = FontStyle::Regular;
  Alignment _alignment = Alignment::MiddleCenter;
  bool _wrap = true;
  Color _outlineColor{0, 0, 0, 1};
  float _outlineWidth = 0;
};

}  // namespace engine::ui
