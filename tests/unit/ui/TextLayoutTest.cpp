#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/FontError.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace {

using engine::Vector2;
using namespace engine::ui;

// Text laid out at 100 pixels to the em, one canvas unit a pixel.
class TextLayoutTest : public ::testing::Test {
 protected:
  TextLayout Lay(const std::string& text, Vector2 box, Alignment alignment = Alignment::UpperLeft,
                 bool wrap = true, FontStyle style = FontStyle::Regular) {
    TextLayoutSettings settings;
    settings.fontSize = 100;
    settings.pixelSize = 100;
    settings.alignment = alignment;
    settings.wrap = wrap;
    settings.boxSize = box;
    return LayOutText(fonts.Face(style), text, settings);
  }

  float WidthOf(const std::string& text) { return Lay(text, {10000, 1000}).lines.at(0).width; }

  FontLibrary fonts;
};

TEST_F(TextLayoutTest, AdvanceWidthsMatchTheFontsProportions) {
  // DejaVu Sans: H 0.752, e 0.615, l 0.278, o 0.612 of the em: "Hello" is about 2.54 em.
  EXPECT_NEAR(WidthOf("Hello"), 253.5f, 12);
  EXPECT_GT(Lay("Hello", {10000, 1000}, Alignment::UpperLeft, true, FontStyle::Bold).lines.at(0).width,
            WidthOf("Hello"));
  // A space adds width between words but a trailing one does not count.
  EXPECT_GT(WidthOf("a b"), WidthOf("ab"));
  EXPECT_FLOAT_EQ(WidthOf("ab  "), WidthOf("ab"));
  // Half the font size at the same pixel size halves every width.
  TextLayoutSettings half;
  half.fontSize = 50;
  half.pixelSize = 100;
  half.boxSize = {10000, 1000};
  EXPECT_FLOAT_EQ(LayOutText(fonts.Face(FontStyle::Regular), "Hello", half).lines.at(0).width,
                  WidthOf("Hello") / 2);
}

TEST_F(TextLayoutTest, WrappingBreaksAtTheLastSpaceThatFits) {
  const float twoWords = WidthOf("one two");
  const TextLayout layout = Lay("one two three", {twoWords + 1, 1000});
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_EQ(layout.lines[0].glyphCount, 6u);
  EXPECT_EQ(layout.lines[1].glyphCount, 5u);
  EXPECT_FLOAT_EQ(layout.lines[0].width, twoWords);
  EXPECT_FLOAT_EQ(layout.lines[1].width, WidthOf("three"));
  // The second line starts at the left edge: the space at the break is dropped.
  EXPECT_FLOAT_EQ(layout.glyphs[layout.lines[1].firstGlyph].origin.x, 0);
  EXPECT_LT(layout.lines[1].baseline, layout.lines[0].baseline);

  EXPECT_EQ(Lay("one two three", {twoWords + 1, 1000}, Alignment::UpperLeft, false).lines.size(), 1u);
  // A word wider than the box stays whole on its own line.
  const TextLayout narrow = Lay("a extraordinary b", {WidthOf("extra"), 1000});
  ASSERT_EQ(narrow.lines.size(), 3u);
  EXPECT_EQ(narrow.lines[1].glyphCount, 13u);
  // Line breaks in the text always count.
  EXPECT_EQ(Lay("one\ntwo", {10000, 1000}, Alignment::UpperLeft, false).lines.size(), 2u);
  EXPECT_EQ(Lay("one\n\ntwo", {10000, 1000}).lines.size(), 3u);
}

struct AlignmentCase {
  Alignment alignment;
  float horizontal;  // share of the free width left of the line
  float fromTop;     // share of the free height above the block
};

TEST_F(TextLayoutTest, LinesAreAlignedInTheBoxAtAllNinePositions) {
  const AlignmentCase cases[] = {
      {Alignment::UpperLeft, 0, 0},          {Alignment::UpperCenter, 0.5f, 0},
      {Alignment::UpperRight, 1, 0},         {Alignment::MiddleLeft, 0, 0.5f},
      {Alignment::MiddleCenter, 0.5f, 0.5f}, {Alignment::MiddleRight, 1, 0.5f},
      {Alignment::LowerLeft, 0, 1},          {Alignment::LowerCenter, 0.5f, 1},
      {Alignment::LowerRight, 1, 1},
  };
  const Vector2 box{1000, 600};
  const LineMetrics metrics = fonts.Face(FontStyle::Regular).Lines(100);
  const float blockHeight = metrics.ascender - metrics.descender + metrics.lineHeight;  // two lines
  for (const AlignmentCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    const TextLayout layout = Lay("Wide line\nab", box, c.alignment);
    ASSERT_EQ(layout.lines.size(), 2u);
    for (const TextLine& line : layout.lines) {
      const float left = layout.glyphs[line.firstGlyph].origin.x;
      EXPECT_NEAR(left, (box.x - line.width) * c.horizontal, 1e-3f);
    }
    const float blockTop = box.y - (box.y - blockHeight) * c.fromTop;
    EXPECT_NEAR(layout.lines[0].baseline, blockTop - metrics.ascender, 1e-3f);
    EXPECT_NEAR(layout.lines[1].baseline, blockTop - metrics.ascender - metrics.lineHeight, 1e-3f);
  }
}

TEST_F(TextLayoutTest, MissingCharactersAreCountedAndReplaced) {
  FontFace& face = fonts.Face(FontStyle::Regular);
  ASSERT_EQ(face.GlyphIndex(U'\u6F22'), 0u) << "DejaVu Sans has no CJK ideographs";
  const TextLayout layout = Lay("A\u6F22B", {10000, 1000});
  EXPECT_EQ(layout.missingGlyphs, 1);
  ASSERT_EQ(layout.glyphs.size(), 3u);
  EXPECT_EQ(layout.glyphs[1].glyph, face.GlyphIndex(0xFFFD));
  EXPECT_NE(layout.glyphs[1].glyph, 0u);
  EXPECT_EQ(Lay("AB", {10000, 1000}).missingGlyphs, 0);
}

TEST(Utf8Test, DecodesCharactersAndReplacesMalformedBytes) {
  struct Case {
    std::string text;
    std::vector<char32_t> expected;
  };
  const Case cases[] = {
      {"ab", {'a', 'b'}},
      {"\xC3\xA9", {0xE9}},
      {"\xE2\x82\xAC", {0x20AC}},
      {"\xF0\x9F\x98\x80", {0x1F600}},
      {"\xFF"
       "a",
       {0xFFFD, 'a'}},
      {"\xC0\x80", {0xFFFD, 0xFFFD}},              // overlong
      {"\xE2\x82", {0xFFFD, 0xFFFD}},              // cut short
      {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},  // a surrogate
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DecodeUtf8(c.text), c.expected);
  }
}

TEST(FontLibraryTest, AMissingFontFileIsAnError) {
  EXPECT_THROW(FontLibrary("/nonexistent/font.ttf"), FontError);
}

}  // namespace
