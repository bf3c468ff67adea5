/*
 * Renders small scenes through an offscreen GL context and checks single pixels of the frames read
 * back. The context is shared by the suite, while the scene, render system and camera are new for
 * each test. A test adds objects, calls DrawFrame and looks up pixels either at fixed places or
 * where the camera's own projection puts a world point. Under the default white ambient light,
 * surfaces show their plain colours, and AddLight lowers it where shading matters. One test also
 * writes a frame to a PNG file and reads it back.
 */
#include <gtest/gtest.h>

#include "OffscreenGlContext.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PngWriter.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/RenderError.h"
#include "engine/render/RenderSystem.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace {

using engine::Color;
using engine::Vector3;
using namespace engine::render;

// Width and height differ, so mixing them up would show in the size checks.
constexpr int Width = 60;
constexpr int Height = 100;
constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};
constexpr Color Grey{0.8f, 0.8f, 0.8f, 1};

// One offscreen GL context for the whole suite; every test gets a fresh scene drawn through it.
class GlRendererTest : public testing::Test {
 protected:
  // Created once and kept in a static member, so state left in the renderer by one test can carry
  // over to the next; the scene cannot.
  static void SetUpTestSuite() { gl = std::make_unique<OffscreenGlContext>(Width, Height, "GlRendererTest"); }
  static void TearDownTestSuite() { gl.reset(); }

  void SetUp() override {
    // Has to come before the first use of the renderer, which is reached through the context.
    SKIP_WITHOUT_GL(gl);
    system = std::make_unique<RenderSystem>(scene, gl->Renderer());
    system->SetScreenSize(Width, Height);
    // Full ambient light lets tests without a Light compare against material colours directly.
    system->Settings().ambientColor = {1, 1, 1, 1};
    camera = &scene.CreateGameObject("camera").AddComponent<Camera>();
    camera->SetClearColor(Blue);
  }
  // The system works on the scene and the shared renderer, so it is released here while both still
  // exist.
  void TearDown() override { system.reset(); }

  MeshRenderer& AddBox(const Vector3& position, const Vector3& size, const Color& color) {
    auto& object = scene.CreateGameObject("box");
    object.GetTransform().SetPosition(position);
    return object.AddComponent<MeshRenderer>(std::make_shared<Mesh>(meshes::Box(size)),
                                             std::vector{std::make_shared<Material>("box", color)});
  }
  Light& AddLight(const Vector3& direction, float ambient) {
    // Replaces the white ambient light of SetUp; if that stayed, lit and unlit faces would hardly
    // differ.
    system->Settings().ambientColor = {ambient, ambient, ambient, 1};
    auto& object = scene.CreateGameObject("light");
    // The light object stands at the origin, so looking at the point given by the vector aims it
    // along that vector. Moving the object first would change the direction.
    object.GetTransform().LookAt(direction);
    auto& light = object.AddComponent<Light>();
    light.SetColor({1, 1, 1, 1});
    return light;
  }
  Texture DrawFrame() {
    // The frame has to run first, because the read that follows returns the last one drawn.
    scene.Frame(1.0f / 60);
    return gl->Renderer()->ReadLastFrame();
  }
  static Color At(const Texture& frame, const Vector3& screen) {
    // The cast drops the fraction, so x = 30.7 reads column 30. The point has to lie on the
    // screen, as nothing here checks the range.
    return frame.GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }

  static inline std::unique_ptr<OffscreenGlContext> gl;
  engine::Scene scene;
  std::unique_ptr<RenderSystem> system;
  Camera* camera = nullptr;
};

// Alpha is not compared; the label tells which sample failed, since one test may take several.
void ExpectColor(const Color& actual, const Color& expected, float tolerance, const char* where) {
  EXPECT_NEAR(actual.r, expected.r, tolerance) << where;
  EXPECT_NEAR(actual.g, expected.g, tolerance) << where;
  EXPECT_NEAR(actual.b, expected.b, tolerance) << where;
}

TEST_F(GlRendererTest, RedBoxInFrontOfTheCameraOnTheClearColour) {
  AddBox({0, 0, 5}, {1, 1, 1}, Red);
  const Texture frame = DrawFrame();
  ASSERT_EQ(frame.Width(), Width);
  ASSERT_EQ(frame.Height(), Height);
  ExpectColor(frame.GetPixel(Width / 2, Height / 2), Red, 0.02f, "centre");
  ExpectColor(frame.GetPixel(0, 0), Blue, 0.02f, "bottom left");
  ExpectColor(frame.GetPixel(Width - 1, Height - 1), Blue, 0.02f, "top right");
}

TEST_F(GlRendererTest, DrawnWhereTheCameraMathSaysAndFrontFacesTakeTheLight) {
  AddLight({0, 0, 1}, 0.1f);  // shining away from the camera, onto the faces it sees
  AddBox({0, 0, 6}, {1, 1, 1}, Grey);
  const Vector3 rightPlace = camera->GetTransform().Right() * 1.2f + Vector3(0, 2, 6);
  AddBox(rightPlace, {0.6f, 0.6f, 0.6f}, {0, 1, 0, 1});
  const Texture frame = DrawFrame();
  const Color centre = frame.GetPixel(Width / 2, Height / 2);
  // Ambient light is only 0.1 here, so so bright a red has to come from the directional light on
  // the face towards the camera.
  EXPECT_GT(centre.r, 0.7f) << "the lit front face, not the unlit back face";
  const Vector3 screen = camera->WorldToScreenPoint(rightPlace);
  EXPECT_GT(screen.x, Width / 2.0f);
  EXPECT_GT(screen.y, Height / 2.0f);
  const Color green = At(frame, screen);
  EXPECT_GT(green.g, 0.5f);
  EXPECT_LT(green.r, 0.1f);
}

TEST_F(GlRendererTest, ShadowsDarkenOnlyWhatTheOccluderHides) {
  // The small z offset keeps the view from being exactly vertical, where it would be parallel to
  // the up axis and the camera's right would be undefined.
  camera->GetTransform().SetPosition({0, 8, 0.01f});
  camera->GetTransform().LookAt({0, 0, 0});
  auto& floor = scene.CreateGameObject("floor");
  floor.AddComponent<MeshRenderer>(std::make_shared<Mesh>(meshes::Plane(10, 10)),
                                   std::vector{std::make_shared<Material>("floor", Grey)});
  AddBox({0, 1, 0}, {1, 1, 1}, Red);
  AddLight({-1, -1, 0}, 0.2f);
  // The light moves one unit towards -x for each unit it drops, so the box, spanning y from 0.5 to
  // 1.5, shades the floor from x = -2 to 0. The sample at -1 is in the middle of that and, seen
  // from above, not covered by the box. The one at 2.5 lies on the other side.
  const Vector3 shaded = camera->WorldToScreenPoint({-1.0f, 0, 0});
  const Vector3 open = camera->WorldToScreenPoint({2.5f, 0, 0});

  // The same scene is drawn with and without shadows, so any difference between the frames comes
  // from the shadows alone.
  system->Settings().shadows = false;
  const Texture withoutShadows = DrawFrame();
  system->Settings().shadows = true;
  const Texture withShadows = DrawFrame();
  EXPECT_NEAR(At(withoutShadows, shaded).r, At(withoutShadows, open).r, 0.03f);
  EXPECT_LT(At(withShadows, shaded).r, At(withoutShadows, shaded).r - 0.3f);
  EXPECT_NEAR(At(withShadows, open).r, At(withoutShadows, open).r, 0.03f);
}

TEST_F(GlRendererTest, TextureOffsetShiftsTheMainTexture) {
  auto& object = scene.CreateGameObject("panel");
  object.GetTransform().SetPosition({0, 0, 3});
  object.GetTransform().SetEulerAngles({-90, 0, 0});  // the plane's up face turned towards the camera
  auto material = std::make_shared<Material>("stripes");
  material->SetTexture(textures::Stripes(64, 1, Red, Blue, true));
  object.AddComponent<MeshRenderer>(std::make_shared<Mesh>(meshes::Plane(8, 8)), std::vector{material});
  camera->SetClearColor({0, 0, 0, 1});
  const Vector3 left = camera->WorldToScreenPoint(object.GetTransform().TransformPoint({-1, 0, 0}));
  const Vector3 right = camera->WorldToScreenPoint(object.GetTransform().TransformPoint({1, 0, 0}));
  // Makes sure that the two samples are distinct and in the expected order before their colours
  // are compared.
  ASSERT_LT(left.x, right.x);

  const Texture plain = DrawFrame();
  // The material is shared with the renderer component, so changing it here affects the next
  // frame. Half a repeat is the width of one stripe, which swaps the two colours.
  material->SetTextureOffset({0.5f, 0});
  const Texture shifted = DrawFrame();
  const Color plainLeft = At(plain, left), shiftedLeft = At(shifted, left);
  // Comparing the two conditions with NE passes only if exactly one of red and blue is strong.
  EXPECT_NE(plainLeft.r > 0.5f, plainLeft.b > 0.5f) << "a stripe colour, not a blend";
  EXPECT_NE(plainLeft.r > 0.5f, shiftedLeft.r > 0.5f);
  EXPECT_NE(At(plain, right).r > 0.5f, At(shifted, right).r > 0.5f);
}

// A texture rewritten on the CPU (the wiping game's grime) shows its new pixels in the next frame,
// every frame, and a resized one too.
TEST_F(GlRendererTest, ATextureRewrittenOnTheCpuShowsItsNewPixelsInTheNextFrame) {
  auto& object = scene.CreateGameObject("mask");
  object.GetTransform().SetPosition({0, 0, 3});
  object.GetTransform().SetEulerAngles({-90, 0, 0});
  auto texture = std::make_shared<Texture>(4, 4, Red);
  auto material = std::make_shared<Material>("mask");
  material->SetTexture(texture);
  object.AddComponent<MeshRenderer>(std::make_shared<Mesh>(meshes::Plane(8, 8)), std::vector{material});
  const Vector3 centre = camera->WorldToScreenPoint(object.GetTransform().GetPosition());
  ExpectColor(At(DrawFrame(), centre), Red, 0.02f, "first upload");
  // Each colour differs from the one before it, starting from the red of the first upload, so a
  // frame that still shows old pixels fails in any round.
  const Color frames[] = {Blue, Grey, Red, Blue};
  for (const Color& colour : frames) {
    for (int y = 0; y < 4; ++y) {
      // The pixels change inside the same Texture object, so the renderer cannot rely on the
      // pointer to tell whether an upload is needed.
      for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, colour);
    }
    ExpectColor(At(DrawFrame(), centre), colour, 0.02f, "rewritten in place");
  }
  // Here both the object and its size change, from 4 by 4 to 8 by 2, so storage made for the old
  // size cannot be reused as it is.
  material->SetTexture(std::make_shared<Texture>(8, 2, Grey));
  ExpectColor(At(DrawFrame(), centre), Grey, 0.02f, "another size");
}

TEST_F(GlRendererTest, ParticlesShowAndTransparentSurfacesBlend) {
  auto& emitter = scene.CreateGameObject("sparks");
  emitter.GetTransform().SetPosition({0, 0, 4});
  ParticleSettings settings;
  // Without speed or gravity the particle stays at the emitter, in the middle of the view, and a
  // lifetime of 100 s far outlasts the one frame drawn.
  settings.speed = 0;
  settings.gravity = 0;
  settings.lifetime = 100;
  settings.size = 1;
  settings.color = {1, 1, 0, 1};
  emitter.AddComponent<ParticleSystem>(settings).Emit(1);
  // Alpha 0.5 over the blue background gives half of each colour, (0.5, 0, 0.5). If the box's back
  // face were blended in as well, the result would be 0.75 red and 0.25 blue.
  AddBox({0, -1.5f, 4}, {1, 1, 1}, {1, 0, 0, 0.5f});
  const Texture frame = DrawFrame();
  ExpectColor(frame.GetPixel(Width / 2, Height / 2), {1, 1, 0, 1}, 0.05f, "particle");
  ExpectColor(At(frame, camera->WorldToScreenPoint({0, -1.5f, 3.5f})), {0.5f, 0, 0.5f, 1}, 0.05f,
              "half-transparent red over blue");
}

TEST_F(GlRendererTest, ScreenshotIsAPngOfTheFrameTopRowFirst) {
  AddBox({0, 2, 6}, {1.5f, 1.5f, 1.5f}, Red);  // in the upper half of the screen
  const Texture frame = DrawFrame();
  // The process id in the name keeps test processes that run side by side from writing to the same
  // file.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("gl-renderer-test-" + std::to_string(::getpid()) + ".png");
  WritePng(frame, path);
  int width = 0, height = 0, channels = 0;
  // The final 4 asks for four channels whatever the file holds, which is why the pixel offsets
  // below are multiplied by 4.
  unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
  // Removed before the first assertion, so a failing check does not leave the file behind.
  std::filesystem::remove(path);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(width, Width);
  EXPECT_EQ(height, Height);
  const Vector3 box = camera->WorldToScreenPoint({0, 2, 6});
  // Frame rows count up from the bottom and PNG rows down from the top: with a height of 100, y =
  // 70 is row 29.
  const int pngRow = Height - 1 - static_cast<int>(box.y);
  const unsigned char* boxPixel = pixels + (pngRow * Width + static_cast<int>(box.x)) * 4;
  EXPECT_GT(boxPixel[0], 200);
  EXPECT_LT(boxPixel[2], 50);
  // The same column in the vertically mirrored row, which has to show the blue background.
  const unsigned char* mirrored = pixels + ((Height - 1 - pngRow) * Width + static_cast<int>(box.x)) * 4;
  EXPECT_GT(mirrored[2], 200) << "rows flipped: the box shows in the bottom half";
  // The buffer was allocated by stb_image, so it is released through the library's own function.
  stbi_image_free(pixels);
}

TEST_F(GlRendererTest, WritingToAnUnwritablePathFails) {
  // The directory does not exist, so the file cannot be created, and the failure has to surface as
  // an exception.
  EXPECT_THROW(WritePng(Texture(2, 2), "/nonexistent-dir/out.png"), RenderError);
}

TEST_F(GlRendererTest, CameraDrawsOnlyTheLayersInItsMask) {
  MeshRenderer& box = AddBox({0, 0, 5}, {1, 1, 1}, Red);
  box.GetGameObject().SetLayer(9);
  // Lets through each layer but 9, the box's own. The second mask is the exact opposite, and
  // nothing else in the scene changes between the frames.
  camera->SetCullingMask(~(1u << 9));
  ExpectColor(DrawFrame().GetPixel(Width / 2, Height / 2), Blue, 0.02f, "masked out");
  camera->SetCullingMask(1u << 9);
  ExpectColor(DrawFrame().GetPixel(Width / 2, Height / 2), Red, 0.02f, "masked in");
}

TEST_F(GlRendererTest, FrameFollowsTheScreenSize) {
  // Differs from the 60 by 100 of the context, so the frame's size has to come from the render
  // system's setting.
  system->SetScreenSize(30, 20);
  AddBox({0, 0, 5}, {1, 1, 1}, Red);
  const Texture frame = DrawFrame();
  EXPECT_EQ(frame.Width(), 30);
  EXPECT_EQ(frame.Height(), 20);
  ExpectColor(frame.GetPixel(15, 10), Red, 0.02f, "centre");
}

}  // namespace
