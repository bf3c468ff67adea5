#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

using engine::Vector2;
using engine::app::Application;
using engine::app::ApplicationOptions;
using engine::app::DisplayMode;
using namespace engine::ui;
using Clock = std::chrono::steady_clock;

constexpr const char* XvfbPath = "/usr/bin/Xvfb";
constexpr const char* XdotoolPath = "/usr/bin/xdotool";
constexpr int ScreenHeight = 960;
constexpr float FrameTime = 1.0f / 60;

// An X server of its own for one test: started on a display it picks itself (-displayfd), so
// parallel runs never collide, and always stopped.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return;
    const std::string writeEnd = std::to_string(pipeEnds[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = XvfbPath;
    std::string screen = "720x1280x24";
    std::vector<std::string> arguments = {program, "-displayfd", writeEnd,    "-screen",
                                          "0",     screen,       "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const bool started = ::posix_spawn(&_pid, XvfbPath, &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (!started) {
      _pid = 0;
      ::close(pipeEnds[0]);
      return;
    }
    // Xvfb writes the display number once it accepts connections; EOF means it gave up.
    std::string number;
    char digit;
    while (::read(pipeEnds[0], &digit, 1) == 1 && digit != '\n') number += digit;
    ::close(pipeEnds[0]);
    if (!number.empty()) _display = ":" + number;
  }
  ~VirtualDisplay() {
    if (_pid <= 0) return;
    ::kill(_pid, SIGTERM);
    ::waitpid(_pid, nullptr, 0);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // The display name (":N"), or nothing when the server did not start.
  const std::optional<std::string>& Display() const { return _display; }

 private:
  pid_t _pid = 0;
  std::optional<std::string> _display;
};

// Sets an environment variable for the test's lifetime, then puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironment() {
    if (_old) {
      ::setenv(_name, _old->c_str(), 1);
    } else {
      ::unsetenv(_name);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* _name;
  std::optional<std::string> _old;
};

// A 200x100 button centred at a screen point (y up); clicks count into the counter.
Button& AddButton(engine::Scene& scene, engine::GameObject& canvas, const std::string& name, Vector2 center,
                  int& clicks) {
  engine::GameObject& object = CreateUiObject(scene, name, &canvas.GetTransform());
  auto& rect = *object.GetComponent<RectTransform>();
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetSizeDelta({200, 100});
  rect.SetAnchoredPosition(center);
  object.AddComponent<Image>();
  auto& button = object.AddComponent<Button>();
  button.OnClick().AddListener([&clicks] { ++clicks; });
  return button;
}

// The id of the game's window on the display, once it is mapped.
std::optional<std::string> FindWindow() {
  const auto result =
      testsupport::RunProcess(XdotoolPath, {"search", "--onlyvisible", "--name", "^Brindle Mart$"});
  std::istringstream lines(result.out);
  std::string first;
  if (result.exitCode != 0 || !std::getline(lines, first) || first.empty()) return std::nullopt;
  return first;
}

TEST(UiClickWindowTest, AClickOnTheWindowReachesTheButtonUnderThePointer) {
  if (!std::filesystem::exists(XvfbPath)) GTEST_SKIP() << "Xvfb is not installed (package xvfb)";
  if (!std::filesystem::exists(XdotoolPath)) GTEST_SKIP() << "xdotool is not installed (package xdotool)";
  VirtualDisplay display;
  ASSERT_TRUE(display.Display()) << "Xvfb did not start";
  ScopedEnvironment displayName("DISPLAY", *display.Display());
  ScopedEnvironment videoDriver("SDL_VIDEODRIVER", "x11");
  ScopedEnvironment audioDriver("SDL_AUDIODRIVER", "dummy");

  testsupport::TempDir dir;
  ApplicationOptions options;
  options.display = DisplayMode::Window;
  options.saveDirectory = dir.Path();
  Application application(options);
  engine::Scene& scene = application.GetScene();
  auto& canvas = CreateUiObject(scene, "Canvas").AddComponent<Canvas>();
  canvas.SetReferenceResolution({540, ScreenHeight});
  // The target sits low on the screen and a decoy at its mirror image, so a click whose y was
  // not turned from window rows (down) into screen rows (up) lands on the decoy.
  const Vector2 target(270, 250);
  int targetClicks = 0;
  int decoyClicks = 0;
  AddButton(scene, canvas.GetGameObject(), "Target", target, targetClicks);
  AddButton(scene, canvas.GetGameObject(), "Decoy", {target.x, ScreenHeight - target.y}, decoyClicks);

  const auto frames = [&scene](int count) {
    for (int i = 0; i < count; ++i) scene.Frame(FrameTime);
  };
  // A generous ceiling: Xvfb on a loaded machine under the sanitizers can take long to map a window.
  const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(60);
  std::optional<std::string> window;
  while (!window && Clock::now() < giveUp) {
    frames(5);
    window = FindWindow();
  }
  ASSERT_TRUE(window) << "the window never mapped on " << *display.Display();

  const std::string x = std::to_string(static_cast<int>(target.x));
  const std::string y = std::to_string(ScreenHeight - 1 - static_cast<int>(target.y));  // window rows go down
  while (targetClicks == 0 && decoyClicks == 0 && Clock::now() < giveUp) {
    const auto click =
        testsupport::RunProcess(XdotoolPath, {"mousemove", "--window", *window, x, y, "click", "1"});
    ASSERT_EQ(click.exitCode, 0) << click.err;
    for (int i = 0; i < 30 && targetClicks == 0 && decoyClicks == 0; ++i) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  EXPECT_EQ(targetClicks, 1);
  EXPECT_EQ(decoyClicks, 0);
}

}  // namespace
