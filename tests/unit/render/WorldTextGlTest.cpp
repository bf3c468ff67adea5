/*
 * Draws text with the real GL renderer into a small offscreen frame, reads the pixels back and
 * counts bright and red ones instead of comparing whole pictures. The context is made once for the
 * suite, while each test has its own scene and render system. DrawText adds a label, runs one
 * scene frame and returns the result. Without a context the tests skip.
 */
#include <gtest/gtest.h>

#include "OffscreenGlContext.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderError.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WorldText.h"

namespace {

using engine::Color;
using engine::Vector3;
using namespace engine::render;

constexpr int Size = 80;
// Far above the background's 0.1 at most, so a partly covered edge pixel counts only when it is
// mostly lit.
constexpr float Bright = 0.7f;

bool IsBright(const Texture& frame, int x, int y) {
  const Color pixel = frame.GetPixel(x, y);
  return pixel.r > Bright && pixel.g > Bright && pixel.b > Bright;
}

// The low green and blue limits shut out white glyphs, so a pixel cannot be both bright and red.
bool IsRed(const Texture& frame, int x, int y) {
  const Color pixel = frame.GetPixel(x, y);
  return pixel.r > Bright && pixel.g < 0.3f && pixel.b < 0.3f;
}

// How many pixels of the frame pass the test.
template <class Test>
int Count(const Texture& frame, Test test) {
  int count = 0;
  for (int y = 0; y < Size; ++y) {
    for (int x = 0; x < Size; ++x) count += test(frame, x, y);
  }
  return count;
}

// One offscreen GL context for the suite; each test draws a fresh scene: a camera at the origin
// looking along +Z at text in front of it, on a dark background.
class WorldTextGlTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { gl = std::make_unique<OffscreenGlContext>(Size, Size, "WorldTextGlTest"); }
  // Released here, since the static pointer's own destructor would run only as the program exits.
  static void TearDownTestSuite() { gl.reset(); }

  void SetUp() override {
    // Skipping returns from SetUp and the test body does not run, so system stays null; TearDown's
    // reset copes with that.
    SKIP_WITHOUT_GL(gl);
    system = std::make_unique<RenderSystem>(scene, gl->Renderer());
    system->SetScreenSize(Size, Size);
    system->Settings().ambientColor = {1, 1, 1, 1};
    scene.CreateGameObject("camera").AddComponent<Camera>().SetClearColor({0.05f, 0.05f, 0.1f, 1});
  }
  void TearDown() override { system.reset(); }

  // Adds a new label on each call and leaves earlier ones in the scene, so a second call in one
  // test must hide the first label beforehand.
  Texture DrawText(const std::string& string, float size, float outlineWidth = 0) {
    auto& object = scene.CreateGameObject("label");
    object.GetTransform().SetPosition({0, 0, 3});
    auto& text = object.AddComponent<WorldText>();
    text.SetText(string);
    text.SetFontSize(size);
    // The outline is red even at width 0, so one drawn by mistake would show up in the red count.
    text.SetOutlineColor({1, 0, 0, 1});
    text.SetOutlineWidth(outlineWidth);
    scene.Frame(1.0f / 60);
    return gl->Renderer()->ReadLastFrame();
  }

  static inline std::unique_ptr<OffscreenGlContext> gl;
  engine::Scene scene;
  std::unique_ptr<RenderSystem> system;
};

TEST_F(WorldTextGlTest, WhiteTextLightsTheCentreAndLeavesTheCornersDark) {
  const Texture frame = DrawText("HI", 1);
  int brightNearCentre = 0;
  for (int y = Size / 2 - 8; y < Size / 2 + 8; ++y) {
    for (int x = Size / 2 - 12; x < Size / 2 + 12; ++x) brightNearCentre += IsBright(frame, x, y);
  }
  EXPECT_GT(brightNearCentre, 20);
  for (const auto& [x, y] : {std::pair{0, 0}, {Size - 1, 0}, {0, Size - 1}, {Size - 1, Size - 1}}) {
    for (int dy = -3; dy <= 3; ++dy) {
      for (int dx = -3; dx <= 3; ++dx) {
        // Clamping keeps the 7 by 7 patch inside the frame; at a corner it comes down to 4 by 4
        // different pixels.
        const int px = std::clamp(x + dx, 0, Size - 1);
        const int py = std::clamp(y + dy, 0, Size - 1);
        EXPECT_FALSE(IsBright(frame, px, py)) << px << "," << py;
      }
    }
  }
}

TEST_F(WorldTextGlTest, ReadsLeftToRightNotMirrored) {
  // An L's upper half is only its stem, which must be on the left of the letter as seen.
  const Texture frame = DrawText("L", 1.5f);
  // The limits start inside out, so an empty frame gives -1 - 80 = -81 and fails the width check
  // below.
  int minX = Size, maxX = -1, minY = Size, maxY = -1;
  for (int y = 0; y < Size; ++y) {
    for (int x = 0; x < Size; ++x) {
      if (!IsBright(frame, x, y)) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  ASSERT_GT(maxX - minX, 6) << "the letter was drawn";
  ASSERT_GT(maxY - minY, 6);
  const int middleX = (minX + maxX) / 2;
  const int middleY = (minY + maxY) / 2;  // rows run bottom up
  int upperLeft = 0, upperRight = 0;
  for (int y = middleY + 1; y <= maxY; ++y) {
    for (int x = minX; x <= maxX; ++x) {
      // A mirrored L would have its stem on the right and fill upperRight instead.
      if (IsBright(frame, x, y)) ++(x <= middleX ? upperLeft : upperRight);
    }
  }
  EXPECT_GT(upperLeft, 10);
  EXPECT_EQ(upperRight, 0);
}

TEST_F(WorldTextGlTest, AnOutlineRingsTheGlyphsFromBehind) {
  const Texture plain = DrawText("HI", 1);
  const int brightWithout = Count(plain, IsBright);
  ASSERT_GT(brightWithout, 20);
  EXPECT_EQ(Count(plain, IsRed), 0);

  // Hides the first label while it is still the only one of that name; otherwise its glyphs would
  // be drawn in the second picture too.
  scene.Find("label")->SetActive(false);
  const Texture outlined = DrawText("HI", 1, 0.06f);
  // Limits are taken from the plain picture, so they scale with the size of the glyphs.
  EXPECT_GT(Count(outlined, IsRed), brightWithout / 3) << "the outline shows around the glyphs";
  // Drawn over the glyphs, the outline would hide them.
  EXPECT_GT(Count(outlined, IsBright), brightWithout / 2);
}

}  // namespace
