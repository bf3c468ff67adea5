/*
 * Turns a UTF-8 string into glyph positions in a box. The text is decoded and measured into one
 * character list per paragraph, each list is broken into line ranges, and only when all lines are
 * known is the block aligned vertically and each line horizontally. Shaping and breaking work in
 * glyph pixels while the results are in canvas units, with k converting between them. An empty
 * string still yields one line, without glyphs.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace engine::ui {

namespace {

struct ShapedChar {
  unsigned glyph = 0;
  float advance = 0;  // pixels, kerning with the next character included
  bool isSpace = false;
};

// A line as a range of one paragraph's characters.
struct LineRange {
  std::size_t begin = 0;
  std::size_t end = 0;
};

unsigned ReplacementGlyph(FontFace& face) {
  if (unsigned glyph = face.GlyphIndex(0xFFFD)) return glyph;
  return face.GlyphIndex('?');
}

std::vector<std::vector<ShapedChar>> ShapeParagraphs(FontFace& face, std::string_view text, int pixelSize,
                                                     int& missing) {
  std::vector<std::vector<ShapedChar>> paragraphs(1);
  for (char32_t codePoint : DecodeUtf8(text)) {
    if (codePoint == '\n') {
      paragraphs.emplace_back();
      continue;
    }
    // Dropped so that a CR LF pair makes one line break and a lone CR makes none.
    if (codePoint == '\r') continue;
    if (codePoint == '\t') codePoint = ' ';
    ShapedChar shaped;
    shaped.isSpace = codePoint == ' ';
    shaped.glyph = face.GlyphIndex(codePoint);
    if (shaped.glyph == 0) {
      ++missing;
      shaped.glyph = ReplacementGlyph(face);
    }
    shaped.advance = face.Advance(shaped.glyph, pixelSize);
    std::vector<ShapedChar>& paragraph = paragraphs.back();
    // Kerning depends on the following glyph, so it is added to the previous character's advance
    // once this one is known.
    if (!paragraph.empty())
      paragraph.back().advance += face.Kerning(paragraph.back().glyph, shaped.glyph, pixelSize);
    paragraph.push_back(shaped);
  }
  return paragraphs;
}

float Width(const std::vector<ShapedChar>& chars, std::size_t begin, std::size_t end) {
  float width = 0;
  for (std::size_t i = begin; i < end; ++i) width += chars[i].advance;
  return width;
}

// Greedy wrapping at spaces; spaces where a line breaks are dropped.
std::vector<LineRange> BreakLines(const std::vector<ShapedChar>& chars, bool wrap, float maxWidth) {
  std::vector<LineRange> lines;
  LineRange line;
  float lineWidth = 0;  // up to the end of the line's last word
  bool lineHasWord = false;
  std::size_t i = 0;
  while (i < chars.size()) {
    std::size_t wordStart = i;
    while (wordStart < chars.size() && chars[wordStart].isSpace) ++wordStart;
    std::size_t wordEnd = wordStart;
    while (wordEnd < chars.size() && !chars[wordEnd].isSpace) ++wordEnd;
    const float spaces = Width(chars, i, wordStart);
    const float word = Width(chars, wordStart, wordEnd);
    constexpr float Tolerance = 1e-3f;
    // A line's first word stays put however wide it is, so no empty line arises before it. With
    // maxWidth 100, a line of 60, a space of 10 and a word of 40 make 110 and break. The tolerance
    // keeps float rounding from wrapping text in a box of exactly its width.
    if (wrap && lineHasWord && wordEnd > wordStart && lineWidth + spaces + word > maxWidth + Tolerance) {
      lines.push_back(line);
      line = {wordStart, wordEnd};
      lineWidth = word;
    } else {
      lineWidth += spaces + word;
      if (wordEnd > wordStart) {
        // The end moves only past words, which leaves trailing spaces outside the range; a
        // paragraph of nothing but spaces becomes an empty line.
        line.end = wordEnd;
        lineHasWord = true;
      }
    }
    i = wordEnd;
  }
  lines.push_back(line);
  return lines;
}

}  // namespace

TextLayout LayOutText(FontFace& face, std::string_view text, const TextLayoutSettings& settings) {
  TextLayout layout;
  const int pixelSize = std::max(settings.pixelSize, 1);
  const float k = settings.fontSize / static_cast<float>(pixelSize);
  layout.unitsPerPixel = k;
  const LineMetrics metrics = face.Lines(pixelSize);

  struct PendingLine {
    const std::vector<ShapedChar>* chars;
    LineRange range;
  };
  const std::vector<std::vector<ShapedChar>> paragraphs =
      ShapeParagraphs(face, text, pixelSize, layout.missingGlyphs);
  std::vector<PendingLine> pending;
  for (const std::vector<ShapedChar>& paragraph : paragraphs) {
    for (const LineRange& range : BreakLines(paragraph, settings.wrap, settings.boxSize.x / k))
      pending.push_back({&paragraph, range});
  }

  const float lineCount = static_cast<float>(pending.size());
  // With k 1, ascender 30, descender -10 and line height 50, two lines are 40 + 50 = 90 high. In a
  // box 100 high with fraction 0.5, blockTop is 95 and the baselines are 65 and 15.
  const float blockHeight = (metrics.ascender - metrics.descender + (lineCount - 1) * metrics.lineHeight) * k;
  const float blockTop =
      settings.boxSize.y - (settings.boxSize.y - blockHeight) * FractionFromTop(settings.alignment);
  float baseline = blockTop - metrics.ascender * k;
  for (const PendingLine& line : pending) {
    const std::vector<ShapedChar>& chars = *line.chars;
    TextLine placed;
    placed.width = Width(chars, line.range.begin, line.range.end) * k;
    placed.baseline = baseline;
    placed.firstGlyph = layout.glyphs.size();
    // A line wider than the box makes the difference negative, so at fraction 0.5 it overhangs
    // both sides equally.
    float penX = (settings.boxSize.x - placed.width) * HorizontalFraction(settings.alignment);
    for (std::size_t i = line.range.begin; i < line.range.end; ++i) {
      if (!chars[i].isSpace) layout.glyphs.push_back({chars[i].glyph, {penX, baseline}});
      penX += chars[i].advance * k;
    }
    placed.glyphCount = layout.glyphs.size() - placed.firstGlyph;
    layout.lines.push_back(placed);
    baseline -= metrics.lineHeight * k;
  }
  return layout;
}

}  // namespace engine::ui
