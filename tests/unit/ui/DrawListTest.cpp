/*
 * Checks the list of quads that the UI builds in a frame from images and texts: their order,
 * place, size, colour and atlas coordinates. Tests set up graphics on the fixture's canvas, run a
 * frame and then read the list. Glyph quads are also traced back to the atlas pixels they sample,
 * which catches coordinates that look valid but point at blank space. The screen is 540 by 960
 * pixels at half a pixel per canvas unit, so expected sizes are half those given to the graphics.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace ui_test {
namespace {

class DrawListTest : public UiFixture {
 protected:
  Text& AddText(const std::string& name, const std::string& content, float fontSize) {
    // The anchors span the canvas width and the size adds nothing to it, so the text's rectangle
    // is centred on pixel x 270.
    RectTransform& rect = AddRect(name, CanvasObject(), {0, 0}, {1, 0}, {0, 800}, {0, 1200});
    auto& text = rect.GetGameObject().AddComponent<Text>();
    text.SetText(content);
    text.SetFontSize(fontSize);
    return text;
  }

  // The atlas pixels a glyph quad samples, summed; zero means the quad shows nothing.
  double InkUnder(const UiDrawCommand& command) {
    const GlyphAtlas& atlas = ui.Atlas();
    const int size = atlas.Width();
    // Rounding recovers whole pixel edges from the fractions; truncating would turn an edge of
    // 11.9999 into 11. The atlas is treated as square, with its width scaling both axes.
    const int x0 = static_cast<int>(std::lround(command.uvTopLeft.x * size));
    const int y0 = static_cast<int>(std::lround(command.uvTopLeft.y * size));
    const int x1 = static_cast<int>(std::lround(command.uvBottomRight.x * size));
    const int y1 = static_cast<int>(std::lround(command.uvBottomRight.y * size));
    // The right and bottom edges are exclusive, and an empty rectangle sums to zero, so it fails
    // the ink checks.
    double ink = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) ink += atlas.Pixels()[static_cast<std::size_t>(y) * size + x];
    return ink;
  }
};

TEST_F(DrawListTest, ImagesBecomeQuadsInDrawOrder) {
  // The string and the function state the same distance formula, negative inside the shape, and
  // must be changed together.
  const SpriteId disc = ui.Sprites().Register(
      {"Disc", "  return length(p) - 1.0;", [](engine::Vector2 p, float) { return glm::length(p) - 1.0f; }});
  const SpriteId ring =
      ui.Sprites().Register({"Ring", "  return abs(length(p) - 0.8) - 0.2;", [](engine::Vector2 p, float) {
                               // Negative between radius 0.6 and 1: at 0.8 it gives -0.2, at 0.5
                               // it gives 0.1.
                               return std::abs(glm::length(p) - 0.8f) - 0.2f;
                             }});
  Image& back = AddImage("back", CanvasObject(), {540, 960}, {400, 200});
  back.SetSprite(disc);
  back.SetColor({0.2f, 0.4f, 0.6f, 1});
  Image& gauge = AddImage("gauge", back.GetGameObject(), {200, 100}, {100, 100});
  gauge.SetSprite(ring);
  gauge.SetFillMethod(FillMethod::Radial360);
  // Out of range on purpose: the amount is clamped to 1 before the real value is set.
  gauge.SetFillAmount(1.7f);
  EXPECT_FLOAT_EQ(gauge.GetFillAmount(), 1);
  gauge.SetFillAmount(0.4f);
  gauge.GetTransform().SetLocalEulerAngles({0, 0, 30});
  gauge.GetTransform().SetLocalScale({2, 2, 1});
  Image& hidden = AddImage("hidden", CanvasObject(), {100, 100}, {10, 10});
  hidden.SetColor({1, 1, 1, 0});
  Image& disabled = AddImage("disabled", CanvasObject(), {100, 100}, {10, 10});
  disabled.SetEnabled(false);
  Frame();

  const auto& list = ui.DrawList();
  // Four images were made, but the one with zero alpha and the disabled one add no quad.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].kind, UiDrawKind::Sprite);
  EXPECT_EQ(list[0].sprite, disc);
  EXPECT_EQ(list[0].color, (engine::Color{0.2f, 0.4f, 0.6f, 1}));
  // The canvas centre (540, 960) halves to (270, 480), and the 400 by 200 size to 200 by 100.
  EXPECT_NEAR(list[0].center.x, 270, 1e-3f);
  EXPECT_NEAR(list[0].center.y, 480, 1e-3f);
  EXPECT_NEAR(list[0].size.x, 200, 1e-3f);
  EXPECT_NEAR(list[0].size.y, 100, 1e-3f);
  EXPECT_EQ(list[0].clip, (Rect{{0, 0}, {540, 960}}));

  EXPECT_EQ(list[1].sprite, ring);
  EXPECT_EQ(list[1].fill.method, FillMethod::Radial360);
  EXPECT_FLOAT_EQ(list[1].fill.amount, 0.4f);
  EXPECT_NEAR(list[1].rotation, std::numbers::pi_v<float> / 6, 1e-5f);
  // 100 canvas units, doubled, on a half-size screen.
  EXPECT_NEAR(list[1].size.x, 100, 1e-3f);
  const auto corners = list[1].Corners();
  // Opposite corners of a square with side 100 lie about 141.4 apart, whatever its rotation.
  EXPECT_NEAR(glm::distance(corners[0], corners[2]), 100 * std::sqrt(2.0f), 1e-3f);
}

TEST_F(DrawListTest, TextsBecomeGlyphQuadsThatSampleInkFromTheAtlas) {
  Text& text = AddText("label", "Hi there", 80);
  text.SetColor({1, 0, 0, 1});
  Frame();
  const auto& list = ui.DrawList();
  ASSERT_EQ(list.size(), 7u);  // the space draws nothing
  for (const UiDrawCommand& command : list) {
    EXPECT_EQ(command.kind, UiDrawKind::Glyph);
    EXPECT_EQ(command.color, (engine::Color{1, 0, 0, 1}));
    EXPECT_GE(command.uvTopLeft.x, 0);
    EXPECT_LE(command.uvBottomRight.x, 1);
    EXPECT_LT(command.uvTopLeft.y, command.uvBottomRight.y);
    EXPECT_GT(InkUnder(command), 0);
  }
  EXPECT_TRUE(ui.Atlas().IsDirty());
  // Glyphs run left to right, centred about the middle of the screen.
  EXPECT_LT(list.front().center.x, list.back().center.x);
  const float middle = (list.front().center.x + list.back().center.x) / 2;
  // The tolerance is wide because this averages the centres of "H" and "e", whose widths differ.
  EXPECT_NEAR(middle, 270, 20);
  // Nothing new to render: the uploaded atlas stays clean.
  ui.Atlas().ClearDirty();
  Frame();
  EXPECT_FALSE(ui.Atlas().IsDirty());
}

TEST_F(DrawListTest, OutlinesDrawBeneathTheirGlyphs) {
  Text& text = AddText("label", "O", 80);
  text.SetOutlineWidth(6);
  text.SetOutlineColor({0, 0, 0, 1});
  Frame();
  const auto& list = ui.DrawList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].color, (engine::Color{0, 0, 0, 1}));
  EXPECT_EQ(list[1].color, (engine::Color{1, 1, 1, 1}));
  // Six canvas units are three pixels on each side.
  EXPECT_NEAR(list[0].size.x - list[1].size.x, 6, 1.5f);
  EXPECT_GT(InkUnder(list[0]), InkUnder(list[1]));
}

// A fading text fades its outline with it, so it never ends as a dark shape with no fill.
TEST_F(DrawListTest, OutlinesFadeWithTheirText) {
  Text& text = AddText("label", "O", 80);
  text.SetOutlineWidth(6);
  text.SetOutlineColor({0, 0, 0, 0.8f});
  text.SetColor({1, 1, 1, 0.25f});
  Frame();
  const auto& list = ui.DrawList();
  ASSERT_EQ(list.size(), 2u);
  // The outline's own alpha is multiplied by that of the text: 0.8 * 0.25 = 0.2.
  EXPECT_FLOAT_EQ(list[0].color.a, 0.2f);
  EXPECT_FLOAT_EQ(list[1].color.a, 0.25f);
}

TEST_F(DrawListTest, TheAtlasGrowsWhenTextsNeedMoreRoom) {
  std::string alphabet;
  // These are the 94 printable ASCII characters without the space, so every one yields a quad.
  for (char c = '!'; c <= '~'; ++c) alphabet += c;
  for (int size = 40; size <= 200; size += 40) AddText("text", alphabet, static_cast<float>(size));
  Frame();
  EXPECT_GT(ui.Atlas().Width(), GlyphCache::InitialAtlasSize);
  std::size_t glyphs = 0;
  for (const UiDrawCommand& command : ui.DrawList()) {
    ++glyphs;
    // Atlas coordinates are fractions of its width, so glyphs placed before a growth must still
    // lead to their own pixels afterwards.
    EXPECT_GT(InkUnder(command), 0);
  }
  // Five sizes, 40 to 200 in steps of 40, times 94 characters make 470 quads.
  EXPECT_EQ(glyphs, 5 * alphabet.size());
}

TEST_F(DrawListTest, HugeTextsAreDrawnFromAGlyphThatFitsTheAtlas) {
  int warnings = 0;
  // The sink refers to a local counter, so it has to be replaced before the test returns. That is
  // why it is restored ahead of the ASSERT, which leaves the test at once on failure.
  auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view) {
    if (level != engine::LogLevel::Info) ++warnings;
  });
  AddText("huge", "W", 10000);
  Frame();
  // A second frame checks that drawing the same huge text again raises no warning either.
  Frame();
  engine::Log::SetSink(previous);
  EXPECT_EQ(warnings, 0);
  ASSERT_EQ(ui.DrawList().size(), 1u);
  // 5000 pixels to the em on screen, more than the largest atlas; a W is about one em wide.
  EXPECT_GT(ui.DrawList()[0].size.x, 4000);
  EXPECT_GT(InkUnder(ui.DrawList()[0]), 0);
}

TEST_F(DrawListTest, TextsFollowTheirRectanglesRotation) {
  Text& text = AddText("label", "AB", 80);
  text.GetTransform().SetLocalEulerAngles({0, 0, 90});
  Frame();
  const auto& list = ui.DrawList();
  ASSERT_EQ(list.size(), 2u);
  // 90 degrees is pi / 2 radians; the rotation of the text's rectangle is carried by the glyph
  // quads.
  EXPECT_NEAR(list[0].rotation, std::numbers::pi_v<float> / 2, 1e-5f);
  // Turned a quarter, the text runs upwards.
  EXPECT_NEAR(list[0].center.x, list[1].center.x, 1.5f);
  EXPECT_LT(list[0].center.y, list[1].center.y);
}

}  // namespace
}  // namespace ui_test
