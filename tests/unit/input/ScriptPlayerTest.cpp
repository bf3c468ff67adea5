/*
 * Plays parsed scripts through ScriptPlayer on the clock of a Scene and records what a game would
 * read from Input in each frame. The player is advanced from a hook in the Input phase and turns
 * commands into injected pointer events or calls to ScriptHooks. Waits, taps and drags spread over
 * frames, while press, move and release can share one. A command that fails leaves its message in
 * Failure and ends the script.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/input/ScriptPlayer.h"

using engine::input::InputScript;
using engine::input::ScriptHooks;
using engine::input::ScriptPlayer;

namespace {

// One line per frame of what the pointer did, as the game would see it.
std::string Describe(const engine::input::Input& input) {
  std::string text;
  if (input.GetPointerDown()) text += "down ";
  if (input.GetPointer()) text += "held ";
  if (input.GetPointerUp()) text += "up ";
  const auto p = input.PointerPosition();
  return text + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
}

class ScriptPlayerTest : public ::testing::Test {
 protected:
  // Returns one description per frame and leaves the end state in finished and failure. Set the
  // hooks before calling, since the player is given them on its first line. The frame hook refers
  // to the locals player and seen and stays in the scene, so a test must not run the scene again
  // after Play returns.
  std::vector<std::string> Play(const std::string& text, int frames) {
    ScriptPlayer player(InputScript::Parse(text, "s.txt"), hooks);
    std::vector<std::string> seen;
    scene.AddFrameHook(engine::FramePhase::Input, [&](float) {
      input.BeginFrame();
      player.Advance(input, scene.GetTime());
      seen.push_back(Describe(input));
    });
    for (int i = 0; i < frames; ++i) scene.Frame(1.0f / 60);
    finished = player.Finished();
    failure = player.Failure();
    return seen;
  }

  engine::Scene scene;
  engine::input::Input input;
  ScriptHooks hooks;
  bool finished = false;
  std::optional<std::string> failure;
};

TEST_F(ScriptPlayerTest, GesturesTakeTheirFrames) {
  // Tap presses in frame 1 and lifts in frame 2; the wait fills 3 and 4. The drag presses in frame
  // 5, moves a quarter of the way, 10,20, in each of frames 6 to 8 and lifts at 40,80 in frame 9.
  // Press, move and release then all run in frame 10, so down and up appear together.
  const auto seen = Play("tap 10 10\nwait 2\ndrag 0 0 40 80 4\npress 5 5\nmove 6 6\nrelease\n", 12);
  EXPECT_THAT(seen, testing::ElementsAre("down held 10,10", "up 10,10", "10,10", "10,10" /* wait 2 */,
                                         "down held 0,0", "held 10,20", "held 20,40", "held 30,60",
                                         "up 40,80", "down up 6,6", "6,6", "6,6"));
  EXPECT_TRUE(finished);
}

TEST_F(ScriptPlayerTest, WaitSecondsCountsGameTime) {
  const auto seen = Play("wait 0.5s\npress 1 1\n", 40);
  const auto first = std::find(seen.begin(), seen.end(), "down held 1,1");
  ASSERT_NE(first, seen.end());
  // The wait begins in frame 1, and 30 steps of 1/60 s make 0.5 s, which puts the press at index
  // 30.
  EXPECT_EQ(first - seen.begin(), 30) << "pressed on frame 31, the first at or past 0.5 s";
}

TEST_F(ScriptPlayerTest, ExpectationsAndHooks) {
  std::vector<std::string> clicked;
  bool quit = false;
  hooks.clickButton = [&](const std::string& name) {
    clicked.push_back(name);
    return name == "Start";
  };
  hooks.sceneState = [] { return std::string("Title"); };
  hooks.storedValue = [](const std::string& key) -> std::optional<std::string> {
    if (key == "CoinCount") return "150";
    return std::nullopt;
  };
  hooks.quit = [&] { quit = true; };
  Play("button Start\nexpect-state Title\nexpect CoinCount 150\nquit\nbutton Never\n", 3);
  // The message is streamed only when the check fails, so the empty optional is not read on
  // success.
  EXPECT_FALSE(failure.has_value()) << *failure;
  EXPECT_TRUE(quit);
  EXPECT_THAT(clicked, testing::ElementsAre("Start"));
  EXPECT_TRUE(finished);
}

TEST_F(ScriptPlayerTest, FirstFailureStopsTheScript) {
  const std::pair<const char*, const char*> cases[] = {
      {"button Missing\npress 1 1", "s.txt: line 1: no visible, interactable button named \"Missing\""},
      {"wait 1\nexpect-state InGame", "s.txt: line 2: expected scene state InGame, found Title"},
      {"expect StageCount 2", "s.txt: line 1: expected StageCount = 2, found nothing"},
      {"screenshot x.png", "s.txt: line 1: screenshots need a rendering run (--offscreen or a window)"},
  };
  for (const auto& [text, message] : cases) {
    engine::Scene fresh;
    // Clearing the hooks leaves clickButton and screenshot unset, and the first and last cases run
    // that way.
    hooks = {};
    hooks.sceneState = [] { return std::string("Title"); };
    hooks.storedValue = [](const std::string&) { return std::nullopt; };
    ScriptPlayer player(InputScript::Parse(text, "s.txt"), hooks);
    engine::input::Input local;
    fresh.AddFrameHook(engine::FramePhase::Input, [&](float) { player.Advance(local, fresh.GetTime()); });
    for (int i = 0; i < 3; ++i) fresh.Frame(1.0f / 60);
    ASSERT_TRUE(player.Failure().has_value()) << text;
    EXPECT_EQ(*player.Failure(), message);
    EXPECT_FALSE(local.GetPointer()) << "nothing after the failure runs";
  }
}

// A screenshot goes only to a regular file or a new path: a device or a FIFO would take the picture or
// wait for ever.
TEST_F(ScriptPlayerTest, ScreenshotsAreNotWrittenOverWhatIsNotAFile) {
  int taken = 0;
  // With this hook set, the refusal has to come from the path and not from the lack of a renderer.
  hooks.screenshot = [&](const std::filesystem::path&) { ++taken; };
  Play("screenshot /dev/null\n", 3);
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(*failure,
            "s.txt: line 1: cannot write \"/dev/null\": it is a character device, not a regular file");
  EXPECT_EQ(taken, 0);
}

}  // namespace
