/*
 * Checks the game's sprite shapes, first on the CPU and then against the renderer. The plain tests
 * register the shapes and sample their coverage at chosen points or as a rasterized mask. The
 * parameterized suite draws one kind at a time into an offscreen frame and compares its pixels
 * with the coverage the C++ side computes for the same spots, so a change to a shape has to be
 * made on both sides.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"
#include "engine/ui/UiSystem.h"
#include "game/UI/GameSprites.h"
#include "unit/render/OffscreenGlContext.h"

namespace {

using Brindle::UI::GameSprites;
using Brindle::UI::SpriteKind;
using engine::Color;
using engine::Vector2;
using namespace engine::ui;

// A newly registered kind must be added here too: the registration test compares the registry's
// size with this list, and the GL suite takes its cases from it.
constexpr SpriteKind EveryKind[] = {SpriteKind::None,   SpriteKind::RoundedRectangle,
                                    SpriteKind::Circle, SpriteKind::Ring,
                                    SpriteKind::Star,   SpriteKind::Heart,
                                    SpriteKind::Arrow,  SpriteKind::Check,
                                    SpriteKind::Coin,   SpriteKind::Person};

// Returns a fresh registry each time, so no test sees what another registered.
SpriteShapes Registered() {
  SpriteShapes shapes;
  GameSprites::Register(shapes);
  return shapes;
}

TEST(GameSpritesTest, EveryKindIsRegisteredOnceUnderItsName) {
  SpriteShapes shapes = Registered();
  GameSprites::Register(shapes);  // a second time changes nothing
  // The list has ten kinds. If the second registration added entries again, the registry would
  // hold more.
  ASSERT_EQ(shapes.All().size(), std::size(EveryKind));
  for (const SpriteKind kind : EveryKind) {
    const SpriteId id = GameSprites::Id(shapes, kind);
    EXPECT_EQ(shapes.Get(id).name, GameSprites::Name(kind));
  }
  EXPECT_EQ(GameSprites::Id(shapes, SpriteKind::None), SpriteId{});
  // Asking an empty registry for a kind throws instead of falling back to the plain quad.
  EXPECT_THROW(GameSprites::Id(SpriteShapes(), SpriteKind::Star), SpriteShapeError);
}

// One sample of a shape. `uv` runs from 0 to 1 over the quad with v pointing up, which is why the
// star's top point is at v = 0.98.
struct CoveragePoint {
  SpriteKind kind;
  Vector2 uv;
  float expected;
  const char* where;
};

TEST(GameSpritesTest, CoverageAtKnownPoints) {
  // The expected values are exactly 0 or 1 and are compared exactly, so a point must lie clear of
  // the outline, where coverage takes values in between. For a circle filling the quad, (0.9, 0.9)
  // is (0.8, 0.8) from the centre on a -1 to 1 scale, a distance of about 1.13, and so outside.
  const CoveragePoint points[] = {
      {SpriteKind::None, {0.01f, 0.99f}, 1, "plain quad corner"},
      {SpriteKind::RoundedRectangle, {0.5f, 0.5f}, 1, "centre"},
      {SpriteKind::RoundedRectangle, {0.01f, 0.01f}, 0, "rounded-off corner"},
      {SpriteKind::RoundedRectangle, {0.5f, 0.01f}, 1, "bottom edge middle"},
      {SpriteKind::Circle, {0.5f, 0.5f}, 1, "centre"},
      {SpriteKind::Circle, {0.02f, 0.02f}, 0, "corner"},
      {SpriteKind::Circle, {0.98f, 0.5f}, 1, "just inside the right edge"},
      {SpriteKind::Circle, {0.9f, 0.9f}, 0, "outside on the diagonal"},
      {SpriteKind::Ring, {0.5f, 0.5f}, 0, "hole"},
      {SpriteKind::Ring, {0.95f, 0.5f}, 1, "band"},
      {SpriteKind::Ring, {0.02f, 0.02f}, 0, "corner"},
      {SpriteKind::Star, {0.5f, 0.5f}, 1, "centre"},
      {SpriteKind::Star, {0.5f, 0.98f}, 1, "top point"},
      {SpriteKind::Star, {0.75f, 0.8f}, 0, "between the upper points"},
      {SpriteKind::Heart, {0.5f, 0.5f}, 1, "centre"},
      {SpriteKind::Heart, {0.5f, 0.97f}, 0, "the notch between the lobes"},
      {SpriteKind::Heart, {0.3f, 0.8f}, 1, "left lobe"},
      {SpriteKind::Heart, {0.05f, 0.05f}, 0, "beside the point"},
      {SpriteKind::Arrow, {0.5f, 0.5f}, 1, "shaft"},
      {SpriteKind::Arrow, {0.9f, 0.5f}, 1, "head near the tip"},
      {SpriteKind::Arrow, {0.2f, 0.85f}, 0, "above the shaft"},
      {SpriteKind::Check, {0.375f, 0.225f}, 1, "the corner of the tick"},
      {SpriteKind::Check, {0.25f, 0.85f}, 0, "upper left"},
      {SpriteKind::Coin, {0.5f, 0.5f}, 1, "centre"},
      {SpriteKind::Coin, {0.875f, 0.5f}, 0, "the engraved ring"},
      {SpriteKind::Coin, {0.97f, 0.5f}, 1, "the rim"},
      {SpriteKind::Person, {0.5f, 0.72f}, 1, "head"},
      {SpriteKind::Person, {0.5f, 0.1f}, 1, "body"},
      {SpriteKind::Person, {0.05f, 0.9f}, 0, "beside the head"},
  };
  const SpriteShapes shapes = Registered();
  for (const CoveragePoint& point : points) {
    SCOPED_TRACE(testing::Message() << GameSprites::Name(point.kind) << " " << point.where);
    EXPECT_EQ(shapes.Coverage(GameSprites::Id(shapes, point.kind), point.uv), point.expected);
  }
  // On a wide quad, rounded corners keep the radius of the short side rather than stretching.
  const SpriteId rounded = GameSprites::Id(shapes, SpriteKind::RoundedRectangle);
  // The 4 is width over height. Measured in heights, u = 0.005 is 0.005 * 4 = 0.02 from the left
  // edge, as far as v = 0.02 is from the bottom, so the second point sits right in the corner.
  EXPECT_EQ(shapes.Coverage(rounded, {0.1f, 0.5f}, 4), 1);
  EXPECT_EQ(shapes.Coverage(rounded, {0.005f, 0.02f}, 4), 0);
}

TEST(GameSpritesTest, TheArrowIsSolidAlongItsAxisWhereShaftAndHeadMeet) {
  // A seam between the parts shows as pixels short of full coverage on the axis; sample every
  // pixel centre from just past the shaft's tail to just short of the tip.
  const SpriteShapes shapes = Registered();
  for (const int size : {32, 64, 128}) {
    const SpriteMask mask = RasterizeSprite(shapes, GameSprites::Id(shapes, SpriteKind::Arrow), size, size);
    // The sizes are even, so the axis runs between two rows of pixels. At 64 these are rows 31 and
    // 32, whose centres lie 1/64 to either side of it on the -1 to 1 scale.
    for (const int row : {size / 2 - 1, size / 2}) {
      for (int column = 0; column < size; ++column) {
        // Maps the column's centre to -1 to 1. At size 32, column 2 gives 2.5 / 32 * 2 - 1 = -0.84
        // and is the first one checked; column 28 gives 0.78 and is the last.
        const float x = (static_cast<float>(column) + 0.5f) / static_cast<float>(size) * 2 - 1;
        if (x < -0.85f || x > 0.8f) continue;
        EXPECT_EQ(mask.alpha[static_cast<std::size_t>(row) * size + column], 255)
            << size << " px, row " << row << ", column " << column << " (x " << x << ")";
      }
    }
  }
}

// Every game sprite drawn by the renderer's UI program against its C++ distance: the two are written
// side by side and must stay the same function.
constexpr int Width = 540;
constexpr int Height = 960;

// The GL context is made once for the suite and shared, while the scene, UI system and render
// system are new for each test.
class GameSpritesGlTest : public testing::TestWithParam<SpriteKind> {
 protected:
  static void SetUpTestSuite() {
    gl = std::make_unique<OffscreenGlContext>(Width, Height, "GameSpritesGlTest");
  }
  static void TearDownTestSuite() { gl.reset(); }

  void SetUp() override {
    // Has to come first: without a context there is no renderer to give to the render system
    // below.
    SKIP_WITHOUT_GL(gl);
    render = std::make_unique<engine::render::RenderSystem>(scene, gl->Renderer());
    render->SetScreenSize(Width, Height);
    // The background is pure blue and the sprite is drawn in pure red, so a pixel's red reads as
    // the coverage and its blue as the rest.
    scene.CreateGameObject("camera").AddComponent<engine::render::Camera>().SetClearColor({0, 0, 1, 1});
    auto& canvas = CreateUiObject(scene, "Canvas").AddComponent<Canvas>();
    // The reference resolution equals the frame size, so one canvas unit is one pixel and the test
    // can use the same numbers for both.
    canvas.SetReferenceResolution({Width, Height});
    canvasObject = &canvas.GetGameObject();
    GameSprites::Register(ui.Sprites());
  }
  // Releases the render system while the scene and the shared renderer it was built on still
  // exist. After a skipped SetUp the pointer is null and this does nothing.
  void TearDown() override { render.reset(); }

  static inline std::unique_ptr<OffscreenGlContext> gl;
  engine::Scene scene;
  UiSystem ui{scene};
  std::unique_ptr<engine::render::RenderSystem> render;
  engine::GameObject* canvasObject = nullptr;
};

TEST_P(GameSpritesGlTest, DrawsAsItsCppDistanceSays) {
  const Vector2 center(270, 480);
  const Vector2 size(300, 200);
  engine::GameObject& object = CreateUiObject(scene, "image", &canvasObject->GetTransform());
  auto& rect = *object.GetComponent<RectTransform>();
  // Anchored to the canvas's lower left corner, so the position counts from there: the image
  // covers x 120 to 420 and y 380 to 580.
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(center);
  auto& image = object.AddComponent<Image>();
  GameSprites::Show(image, GetParam());
  image.SetColor({1, 0, 0, 1});
  scene.Frame(1.0f / 60);
  const engine::render::Texture frame = gl->Renderer()->ReadLastFrame();

  const Vector2 min = center - size * 0.5f;
  // Shape coordinates run from -1 to 1 over the short side, here 200 pixels, so one pixel is 2 /
  // 200 = 0.01.
  const float edge = 2 / size.y;  // one pixel, as the renderer anti-aliases
  int inside = 0;
  int outside = 0;
  // Every third pixel both ways gives 100 columns by 67 rows, or 6,700 samples.
  for (int y = static_cast<int>(min.y); y < static_cast<int>(min.y + size.y); y += 3) {
    for (int x = static_cast<int>(min.x); x < static_cast<int>(min.x + size.x); x += 3) {
      // Sampled at the pixel's centre, as the renderer shades it; without the half pixel the edges
      // would be compared out of step.
      const Vector2 uv = (Vector2(x + 0.5f, y + 0.5f) - min) / size;
      const float coverage = ui.Sprites().Coverage(image.GetSprite(), uv, size.x / size.y, edge);
      (coverage > 0.5f ? inside : outside) += 1;
      const Color pixel = frame.GetPixel(x, y);
      // The tolerance of 0.08 is about 20 of 255 colour levels.
      ASSERT_NEAR(pixel.r, coverage, 0.08f) << "pixel " << x << "," << y;
      ASSERT_NEAR(pixel.b, 1 - coverage, 0.08f) << "pixel " << x << "," << y;
    }
  }
  // Guards against a comparison that agrees merely because nothing, or everything, was covered.
  // The plain quad fills its whole area, so it has no outside samples.
  EXPECT_GT(inside, 100);
  if (GetParam() != SpriteKind::None) {
    EXPECT_GT(outside, 100);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, GameSpritesGlTest, testing::ValuesIn(EveryKind),
                         [](const testing::TestParamInfo<SpriteKind>& info) {
                           // GoogleTest needs these names to be unique and made of letters and
                           // digits, so the sprites' names have to stay that way.
                           return std::string(GameSprites::Name(info.param));
                         });

}  // namespace
