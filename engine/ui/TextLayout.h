#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/FontFace.h"

namespace engine::ui {

// How to lay a string out: the em size in canvas units, the pixel size glyphs are measured and
// rendered at, and the box (canvas units) the text is aligned and wrapped in.
struct TextLayoutSettings {
  float fontSize = 36;
  int pixelSize = 36;
  Alignment alignment = Alignment::MiddleCenter;
  bool wrap = true;
  Vector2 boxSize{0, 0};
};

// A glyph to draw: its pen position on the baseline, in canvas units from the box's lower-left corner.
struct PlacedGlyph {
  unsigned glyph = 0;
  Vector2 origin{0, 0};
};

// One laid-out line: its width without trailing spaces, its baseline height from the box's bottom,
// and its glyphs (spaces have none).
struct TextLine {
  float width = 0;
  float baseline = 0;
  std::size_t firstGlyph = 0;
  std::size_t glyphCount = 0;
};

// Where every glyph of a string goes.
struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  std::vector<TextLine> lines;
  int missingGlyphs = 0;    // characters the face lacks, drawn as a replacement glyph
  float unitsPerPixel = 1;  // canvas units per glyph pixel
};

// Lays the UTF-8 text out: '\n' starts a new line, wrapping breaks at spaces when a line would be
// wider than the box, lines are aligned in the box, and characters missing from the face are replaced
// by U+FFFD (or '?').
TextLayout LayOutText(FontFace& face, std::string_view text, const TextLayoutSettings& settings);

}  // namespace engine::ui
