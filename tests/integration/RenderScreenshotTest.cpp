/*
 * Runs the built executable with `--screenshot` and judges it from outside, by exit code, error
 * text and the PNG left in a temporary directory. Two tests draw offscreen and skip themselves
 * where no graphics context can be had; the headless one checks a refused combination of
 * arguments, so it gives its verdict on any machine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "support/ProcessRunner.h"
#include "support/TempDir.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

using testsupport::RunProcess;

namespace {

// Counts newline characters, so text after the last newline adds nothing: a result of 1 means one
// finished message line.
int LineCount(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(RenderScreenshotTest, OffscreenRunWritesAPictureOfItsLastFrame) {
  testsupport::TempDir dir;
  const auto shot = dir.Path() / "shot.png";
  const auto report = dir.Path() / "report.json";
  const auto result = RunProcess(
      BRINDLE_EXECUTABLE, {"--offscreen", "--frames", "20", "--seed", "1", "--save-dir", dir.Path().string(),
                           "--report", report.string(), "--screenshot", shot.string()});
  // This has to come before the exit code assertion, or a machine without the context would fail
  // instead of skipping. Exit code 1 alone is not enough to skip, so the text must match too.
  if (result.exitCode == 1 && result.err.find("offscreen") != std::string::npos) {
    GTEST_SKIP() << "SDL's offscreen driver gave no OpenGL 3.3 context here: " << result.err;
  }
  ASSERT_EQ(result.exitCode, 0) << result.err;
  std::ifstream in(report);
  EXPECT_EQ(nlohmann::json::parse(in)["frames"], 20);

  int width = 0, height = 0, channels = 0;
  unsigned char* pixels = stbi_load(shot.c_str(), &width, &height, &channels, 4);
  ASSERT_NE(pixels, nullptr) << "not a readable PNG";
  EXPECT_EQ(width, 540);
  EXPECT_EQ(height, 960);
  std::set<std::uint32_t> colours;
  // Looks at every seventh pixel: 540 x 960 is 518400 pixels, so about 74000 samples. As 540
  // leaves a remainder of 1 when divided by 7, the sampled columns shift from row to row. The
  // index is multiplied by 4 because `stbi_load` was asked for four channels whatever the file
  // holds; alpha is left out of the colour.
  for (int i = 0; i < width * height; i += 7) {
    colours.insert(static_cast<std::uint32_t>(pixels[i * 4]) << 16 | pixels[i * 4 + 1] << 8 |
                   pixels[i * 4 + 2]);
  }
  stbi_image_free(pixels);
  EXPECT_GT(colours.size(), 50u) << "a lit scene, not a cleared screen";
}

TEST(RenderScreenshotTest, ScreenshotNeedsSomethingThatDraws) {
  testsupport::TempDir dir;
  const auto result = RunProcess(BRINDLE_EXECUTABLE, {"--headless", "--frames", "1", "--screenshot",
                                                      (dir.Path() / "shot.png").string()});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(LineCount(result.err), 1) << result.err;
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "shot.png"));
}

TEST(RenderScreenshotTest, UnwritableScreenshotIsARuntimeErrorNamingTheFile) {
  testsupport::TempDir dir;
  // Nothing here creates the `missing` directory, so the picture has no place to go.
  const auto shot = dir.Path() / "missing" / "shot.png";
  const auto result = RunProcess(BRINDLE_EXECUTABLE, {"--offscreen", "--frames", "2", "--save-dir",
                                                      dir.Path().string(), "--screenshot", shot.string()});
  if (result.exitCode == 1 && result.err.find("offscreen") != std::string::npos) {
    GTEST_SKIP() << "SDL's offscreen driver gave no OpenGL 3.3 context here: " << result.err;
  }
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_THAT(result.err, testing::HasSubstr(shot.string()));
}

}  // namespace
