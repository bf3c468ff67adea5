/*
 * Draws images, text and masks through the GL renderer into an offscreen context, then reads the
 * pixels back and compares them with expected colours or with coverage computed in C++. The
 * fixture builds a scene, a UI system and a render system for a test, while the GL context is
 * shared by the suite. A test adds objects under the canvas, calls DrawFrame, which runs one scene
 * frame and returns its pixels, and checks them with Near or CountNear. Sprites are mostly red
 * over a blue clear colour, so a pixel's red and blue parts show how much of it the sprite covers.
 */
#include <gtest/gtest.h>

#include "OffscreenGlContext.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderError.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteDistance.h"
#include "engine/ui/SpriteShapes.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace engine::render;
using namespace engine::ui;

// The UI system's screen when the scene has no input; the canvas maps one unit to one pixel.
constexpr int Width = 540;
constexpr int Height = 960;
constexpr Color Blue{0, 0, 1, 1};
constexpr Color Red{1, 0, 0, 1};
constexpr Color White{1, 1, 1, 1};

// Shapes that use each distance helper the UI program offers, in GLSL and in C++.
const SpriteShape TestShapes[] = {
    {"Disc", "  return length(p) - 1.0;", [](Vector2 p, float) { return glm::length(p) - 1.0f; }},
    {"Round box", "  return BoxDistance(vec2(p.x * aspect, p.y), vec2(aspect, 1.0) - vec2(0.4)) - 0.4;",
     [](Vector2 p, float aspect) {
       return sdf::BoxDistance({p.x * aspect, p.y}, Vector2(aspect, 1) - 0.4f) - 0.4f;
     }},
    {"Triangle", "  return TriangleDistance(p, vec2(-0.9, -0.8), vec2(0.9, -0.8), vec2(0.0, 0.9));",
     [](Vector2 p, float) {
       return sdf::TriangleDistance(p, {-0.9f, -0.8f}, {0.9f, -0.8f}, {0.0f, 0.9f});
     }},
    {"Stroke", "  return SegmentDistance(p, vec2(-0.7, -0.5), vec2(0.6, 0.5)) - 0.3;",
     [](Vector2 p, float) {
       return sdf::SegmentDistance(p, {-0.7f, -0.5f}, {0.6f, 0.5f}) - 0.3f;
     }},
};

// Alpha is ignored, so a test that cares about opacity must check it separately. The default
// tolerance allows about 12 of 255 levels per channel.
bool Near(const Color& a, const Color& b, float tolerance = 0.05f) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// One offscreen GL context for the suite; each test draws a fresh scene with a blue-clearing camera
// and one canvas.
class GlUiRendererTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    gl = std::make_unique<OffscreenGlContext>(Width, Height, "GlUiRendererTest");
  }
  static void TearDownTestSuite() { gl.reset(); }

  void SetUp() override {
    // Must come first: the next line already needs the context's renderer.
    SKIP_WITHOUT_GL(gl);
    render = std::make_unique<RenderSystem>(scene, gl->Renderer());
    render->SetScreenSize(Width, Height);
    scene.CreateGameObject("camera").AddComponent<Camera>().SetClearColor(Blue);
    auto& canvas = CreateUiObject(scene, "Canvas").AddComponent<Canvas>();
    canvas.SetReferenceResolution({Width, Height});
    canvasObject = &canvas.GetGameObject();
    // The UI system is a member and so is new for each test, which is why the shapes are
    // registered here and not once for the suite.
    for (const SpriteShape& shape : TestShapes) ui.Sprites().Register(shape);
  }
  SpriteId Shape(const char* name) const { return ui.Sprites().Find(name); }
  // Drops the render system while the scene and the shared context it was built from still exist.
  // After a skipped SetUp the pointer is null and the reset does nothing.
  void TearDown() override { render.reset(); }

  // A fixed-size object centred at a point of its parent, measured from the parent's lower left.
  GameObject& AddRect(const std::string& name, GameObject& parent, Vector2 center, Vector2 size) {
    GameObject& object = CreateUiObject(scene, name, &parent.GetTransform());
    auto& rect = *object.GetComponent<RectTransform>();
    // With both anchors on the parent's lower-left corner the rectangle doesn't stretch with the
    // parent, so the size delta is its whole size.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(center);
    return object;
  }
  Image& AddImage(GameObject& parent, Vector2 center, Vector2 size, SpriteId sprite, Color color) {
    auto& image = AddRect("image", parent, center, size).AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    return image;
  }
  Text& AddText(Vector2 center, Vector2 size, const std::string& content) {
    auto& text = AddRect("text", *canvasObject, center, size).AddComponent<Text>();
    text.SetText(content);
    text.SetFontSize(80);
    text.SetFontStyle(FontStyle::Bold);
    text.SetColor(White);
    return text;
  }
  Texture DrawFrame() {
    scene.Frame(1.0f / 60);
    return gl->Renderer()->ReadLastFrame();
  }
  // Pixels of the frame inside a screen rectangle that are near the colour.
  static int CountNear(const Texture& frame, Vector2 min, Vector2 max, const Color& color) {
    // The minimum is included and the maximum is not, so {170, 580} to {270, 780} covers exactly
    // 100 * 200 pixels. The rectangle isn't clipped to the frame, so callers must keep it inside.
    // With the tolerance of 0.25, a red edge pixel over blue counts once it is at least about
    // three quarters covered.
    int count = 0;
    for (int y = static_cast<int>(min.y); y < static_cast<int>(max.y); ++y) {
      for (int x = static_cast<int>(min.x); x < static_cast<int>(max.x); ++x) {
        if (Near(frame.GetPixel(x, y), color, 0.25f)) ++count;
      }
    }
    return count;
  }

  static inline std::unique_ptr<OffscreenGlContext> gl;
  // Declared before the UI and render systems, which are built from it, so that it is destroyed
  // after them.
  engine::Scene scene;
  UiSystem ui{scene};
  std::unique_ptr<RenderSystem> render;
  // Not owned: the object belongs to the scene. It stays null when SetUp skips the test.
  GameObject* canvasObject = nullptr;
};

TEST_F(GlUiRendererTest, AnImageAndATextDrawOverTheSceneAndLeaveTheRestAlone) {
  // Spans x 150 to 390 and y 420 to 540. The corner radius is 0.4 of the half height, so 24
  // pixels, and the corner's circle is centred at (174, 444). Pixel (152, 422) lies about 31
  // pixels from there, outside the shape, while (155, 480) is at mid height, where no corner
  // reaches.
  AddImage(*canvasObject, {270, 480}, {240, 120}, Shape("Round box"), Red);
  AddText({270, 240}, {240, 120}, "OK");
  const Texture frame = DrawFrame();

  EXPECT_TRUE(Near(frame.GetPixel(270, 480), Red)) << "image centre";
  EXPECT_TRUE(Near(frame.GetPixel(155, 480), Red)) << "image's left edge, inside";
  // The rounded corner leaves the quad's own corner empty.
  EXPECT_TRUE(Near(frame.GetPixel(152, 422), Blue)) << "image's lower-left corner";
  for (const auto& [x, y] :
       std::vector<std::pair<int, int>>{{0, 0}, {Width - 1, 0}, {0, Height - 1}, {Width - 1, Height - 1}}) {
    EXPECT_TRUE(Near(frame.GetPixel(x, y), Blue)) << "screen corner " << x << "," << y;
  }
  // The counted rectangle is exactly the text's own: 240 by 120 around (270, 240).
  const int white = CountNear(frame, {150, 180}, {390, 300}, White);
  EXPECT_GT(white, 500) << "the glyphs of OK";
  EXPECT_EQ(CountNear(frame, {0, 0}, {Width, 170}, White), 0) << "nothing white below the text";
  // Near skips alpha, so blending that lowered the frame's alpha would go unnoticed without this
  // check.
  EXPECT_EQ(frame.GetPixel(270, 480).a, 1.0f) << "the frame stays opaque under the UI";
}

TEST_F(GlUiRendererTest, GlyphsAddedAfterTheFirstUploadAreDrawnToo) {
  Text& text = AddText({270, 480}, {400, 200}, "-");
  const int before = CountNear(DrawFrame(), {70, 380}, {470, 580}, White);
  // The frame before this needed just the dash, so O and K are first asked for after glyphs were
  // already uploaded.
  text.SetText("OK");
  const int after = CountNear(DrawFrame(), {70, 380}, {470, 580}, White);
  // The dash has white pixels of its own, so the test asks for growth over the first frame and not
  // for a fixed count.
  EXPECT_GT(after, before + 500);
}

// Registered sprites and every fill, drawn on the GPU, against their C++ distances, anti-aliased
// edges included.
struct SpriteCase {
  // Looked up by name in the sprite registry, so it must match a registered shape exactly.
  const char* shape;
  ImageFill fill;
};

class GlUiSpriteTest : public GlUiRendererTest, public testing::WithParamInterface<SpriteCase> {};

// Samples the quad on a grid of every third pixel and works out for each sample what the GPU
// should have drawn: the sprite's coverage times the fill's, blended as red over blue. A coverage
// of 0.25 expects the colour (0.25, 0, 0.75).
TEST_P(GlUiSpriteTest, MatchesTheCpuCoverageAwayFromEdges) {
  const SpriteCase& shape = GetParam();
  const Vector2 center(270, 480);
  const Vector2 size(300, 200);
  const SpriteId sprite = Shape(shape.shape);
  Image& image = AddImage(*canvasObject, center, size, sprite, Red);
  image.SetFillMethod(shape.fill.method);
  image.SetFillAmount(shape.fill.amount);
  image.SetFillOrigin(shape.fill.origin);
  image.SetFillClockwise(shape.fill.clockwise);
  const Texture frame = DrawFrame();

  const Vector2 min = center - size * 0.5f;
  // Shape space runs from -1 to 1 over the height, so 200 pixels share 2 units and one pixel is
  // 0.01.
  const float edge = 2 / size.y;  // one pixel, as the renderer anti-aliases
  // Maps the quad to 0..1 from its lower-left corner at (120, 380); the pixel centre (270, 480)
  // becomes (0.5, 0.5).
  const auto uvOf = [&](Vector2 pixelCentre) { return (pixelCentre - min) / size; };
  int compared = 0;
  int inside = 0;
  // The quad's pixels only: the anti-aliased rim cannot spill out of it.
  for (int y = static_cast<int>(min.y); y < static_cast<int>(min.y + size.y); y += 3) {
    for (int x = static_cast<int>(min.x); x < static_cast<int>(min.x + size.x); x += 3) {
      // The coverage is evaluated at the pixel's centre, half a pixel in from its integer corner.
      const Vector2 centre(x + 0.5f, y + 0.5f);
      // The quad's pixels only (the anti-aliased rim cannot spill out of it). Fills have hard edges: skip
      // pixels next to one, where rounding decides.
      const float fill = FillCoverage(shape.fill, uvOf(centre));
      bool settled = true;
      // Probes two pixels away in four directions. If the fill differs at one of them, a fill edge
      // is close and the sample is left out.
      for (const Vector2 step : {Vector2(2, 0), Vector2(-2, 0), Vector2(0, 2), Vector2(0, -2)}) {
        settled = settled && FillCoverage(shape.fill, uvOf(centre + step)) == fill;
      }
      if (!settled) continue;
      const float coverage = ui.Sprites().Coverage(sprite, uvOf(centre), size.x / size.y, edge) * fill;
      ++compared;
      if (coverage > 0.5f) ++inside;
      const Color expected{coverage, 0, 1 - coverage, 1};
      const Color pixel = frame.GetPixel(x, y);
      EXPECT_TRUE(Near(pixel, expected, 0.08f)) << "pixel " << x << "," << y << " cpu coverage " << coverage
                                                << " gpu " << pixel.r << "," << pixel.b;
      // Stops at the first wrong pixel, since a broken shape would otherwise report thousands of
      // them.
      if (HasFailure()) return;
    }
  }
  // Together these two checks keep a case from passing on an image that is all empty or all full,
  // or where nearly every sample was skipped.
  EXPECT_GT(inside, 100);
  EXPECT_GT(compared - inside, 100);
}

INSTANTIATE_TEST_SUITE_P(
    SpritesAndFills, GlUiSpriteTest,
    testing::Values(SpriteCase{"Rectangle", {FillMethod::Horizontal, 0.3f, FillOrigin::Left, true}},
                    SpriteCase{"Round box", {FillMethod::Horizontal, 0.6f, FillOrigin::Right, true}},
                    SpriteCase{"Disc", {FillMethod::Radial360, 0.5f, FillOrigin::Bottom, true}},
                    SpriteCase{"Disc", {FillMethod::Radial360, 0.3f, FillOrigin::Top, false}},
                    SpriteCase{"Triangle", {FillMethod::Radial360, 0.8f, FillOrigin::Left, true}},
                    SpriteCase{"Stroke", {FillMethod::Radial360, 0.25f, FillOrigin::Right, false}},
                    SpriteCase{"Triangle", {}}),
    [](const testing::TestParamInfo<SpriteCase>& info) {
      // Test names may not contain spaces, so "Round box" becomes "Roundbox". The index at the end
      // keeps names unique, as the two Disc cases share both shape and fill method.
      std::string name = info.param.shape;
      std::erase(name, ' ');
      return name + "Fill" + std::to_string(static_cast<int>(info.param.fill.method)) + "_" +
             std::to_string(info.index);
    });

TEST_F(GlUiRendererTest, TheProgramIsBuiltFromTheShapesRegisteredAndRebuiltWhenMoreAre) {
  // The distance is negative where p.x is, so the left half is inside. The image spans x 170 to
  // 370 and the edge falls on x = 270.
  const SpriteId left =
      ui.Sprites().Register({"Left half", "  return p.x;", [](Vector2 p, float) { return p.x; }});
  AddImage(*canvasObject, {270, 680}, {200, 200}, left, Red);
  const Texture first = DrawFrame();
  EXPECT_EQ(CountNear(first, {170, 580}, {270, 780}, Red), 100 * 200);
  // Starts at 271 because column 270 touches the shape's edge and may be partly covered; neither
  // count includes it.
  EXPECT_EQ(CountNear(first, {271, 580}, {370, 780}, Red), 0);

  // Registered after the program was built: the next frame's program has it too.
  const SpriteId lower =
      ui.Sprites().Register({"Lower half", "  return p.y;", [](Vector2 p, float) { return p.y; }});
  // The first image stays in the scene, so the second frame needs both shapes at once.
  AddImage(*canvasObject, {270, 280}, {200, 200}, lower, Red);
  const Texture second = DrawFrame();
  EXPECT_EQ(CountNear(second, {170, 180}, {370, 280}, Red), 200 * 100);
  EXPECT_EQ(CountNear(second, {170, 281}, {370, 380}, Red), 0);
  EXPECT_EQ(CountNear(second, {170, 580}, {270, 780}, Red), 100 * 200) << "the first shape still draws";
}

TEST_F(GlUiRendererTest, AnUnregisteredIdOrAShapeThatDoesNotCompileStopsTheFrameWithItsName) {
  // An id without a registration has no shape name, so the error is expected to give the number.
  Image& image = AddImage(*canvasObject, {270, 480}, {200, 200}, SpriteId{42}, Red);
  try {
    DrawFrame();
    FAIL() << "drew an unregistered sprite";
  } catch (const RenderError& e) {
    EXPECT_NE(std::string(e.what()).find("sprite id 42"), std::string::npos) << e.what();
  }
  // Registering succeeds although the GLSL is invalid; the error is expected when the frame is
  // drawn. The same scene and renderer are used again, so this also checks that a failed frame
  // doesn't block the next attempt.
  image.SetSprite(
      ui.Sprites().Register({"Broken", "  return nonsense;", [](Vector2, float) { return 0.0f; }}));
  try {
    DrawFrame();
    FAIL() << "drew with a shape whose GLSL does not compile";
  } catch (const RenderError& e) {
    EXPECT_NE(std::string(e.what()).find("Broken"), std::string::npos) << e.what();
  }
}

TEST_F(GlUiRendererTest, AHalfRadialFillLeavesHalfTheCircleEmpty) {
  Image& image = AddImage(*canvasObject, {270, 480}, {200, 200}, Shape("Disc"), Red);
  image.SetFillMethod(FillMethod::Radial360);
  image.SetFillOrigin(FillOrigin::Bottom);
  image.SetFillAmount(0.5f);
  const Texture frame = DrawFrame();

  // Clockwise from the bottom, the first half of the turn is the left half.
  const int left = CountNear(frame, {170, 380}, {270, 580}, Red);
  const int right = CountNear(frame, {271, 380}, {370, 580}, Red);
  EXPECT_GT(left, 15000);  // a half disc of radius 100 covers about 15700 pixels
  EXPECT_EQ(right, 0);
}

TEST_F(GlUiRendererTest, AMaskedChildDrawsNothingOutsideTheMask) {
  // Covers x 220 to 320 and y 430 to 530. The child sits at the mask's centre and is 300 wide, so
  // unmasked it would reach 100 pixels past each side.
  GameObject& mask = AddRect("mask", *canvasObject, {270, 480}, {100, 100});
  mask.AddComponent<RectMask>();
  AddImage(mask, {50, 50}, {300, 300}, SpriteId{}, Red);
  const Texture frame = DrawFrame();

  EXPECT_EQ(CountNear(frame, {220, 430}, {320, 530}, Red), 100 * 100);
  // This area holds the child's whole unmasked rectangle, so an equal count means no red lies
  // outside the mask.
  EXPECT_EQ(CountNear(frame, {100, 300}, {440, 660}, Red), 100 * 100);
}

}  // namespace
