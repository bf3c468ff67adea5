/*
 * Runs the engine's Application on SDL's offscreen driver to check how it closes and sizes its
 * window, and checks one option that a headless run rejects. The offscreen tests skip on a
 * RenderError, so a machine without a usable OpenGL context does not fail them.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/render/RenderError.h"
#include "support/TempDir.h"

namespace {

using engine::app::Application;
using engine::app::ApplicationOptions;
using engine::app::DisplayMode;

ApplicationOptions Offscreen(const testsupport::TempDir& dir) {
  ApplicationOptions options;
  options.display = DisplayMode::Offscreen;
  options.saveDirectory = dir.Path();
  options.frames = 100;
  return options;
}

TEST(WindowApplicationTest, ClosingTheWindowEndsTheRunAfterThatFrame) {
  testsupport::TempDir dir;
  try {
    Application application(Offscreen(dir));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Queued before Run, so the first frame already finds it. The options allow 100 frames, so a
    // count of 1 shows that the quit event ended the run, not the limit.
    SDL_PushEvent(&quit);
    EXPECT_EQ(application.Run(), 0);
    EXPECT_EQ(application.GetScene().GetTime().frameCount(), 1);
  } catch (const engine::render::RenderError& e) {
    GTEST_SKIP() << "SDL's offscreen driver gave no OpenGL 3.3 context here: " << e.what();
  }
}

TEST(WindowApplicationTest, TheDrawableSizeIsTheScreenSizeForInputAndCameras) {
  testsupport::TempDir dir;
  try {
    Application application(Offscreen(dir));
    EXPECT_EQ(application.GetInput().ScreenWidth(), 540);
    EXPECT_EQ(application.GetInput().ScreenHeight(), 960);
    EXPECT_EQ(application.GetRenderSystem().ScreenWidth(), 540);
    EXPECT_EQ(application.GetRenderSystem().ScreenHeight(), 960);
  } catch (const engine::render::RenderError& e) {
    GTEST_SKIP() << "SDL's offscreen driver gave no OpenGL 3.3 context here: " << e.what();
  }
}

TEST(WindowApplicationTest, AHeadlessRunRefusesAScreenshotBeforeItStarts) {
  testsupport::TempDir dir;
  ApplicationOptions options;
  options.saveDirectory = dir.Path();
  options.screenshotPath = dir.Path() / "shot.png";
  // The refusal comes from the constructor; Run is never reached.
  EXPECT_THROW(Application application(options), std::invalid_argument);
}

}  // namespace
