/*
 * Turns the command line into the options of one run, plays the game frame by frame and returns
 * the exit code. main registers the options with validators that refuse bad text before it is
 * converted, then copies what was given into ApplicationOptions. A recording, when one is loaded,
 * overwrites the seed, frame time, length, clock and ads after that. GameRun is then built inside
 * ExitCodeOf, and the frame loop gets two callbacks that share it: one steps the application, the
 * other ends it. A failure from the build or handed over by the loop thus becomes one line on
 * stderr and exit code 1 or 2.
 */
#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/app/Application.h"
#include "engine/app/MasterDataDigest.h"
#include "engine/app/ReplaySave.h"
#include "engine/core/Compat.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/Paths.h"
#include "engine/platform/RegularFile.h"
#include "engine/services/AdSettings.h"
#include "engine/services/LocalTime.h"
#include "engine/store/KeyValueStore.h"
#include "game/Scene/GameSceneBuilder.h"
#include "game/Scene/PlatformBindings.h"
#include "game/Schemas/MasterDataError.h"

namespace {

constexpr int ExitRuntimeError = 1;
// Also the code for an unusable recording, input script or master data, not just for a bad command
// line.
constexpr int ExitBadArguments = 2;

// Looks beside the running executable first: /usr/bin/brindle-mart leads to
// /usr/bin/../share/brindle-mart. argv0 stands in only when /proc/self/exe cannot be resolved. The
// error_code overloads keep a failed lookup from throwing, so it ends in the directory compiled
// in.
std::filesystem::path DefaultDataDirectory(const char* argv0) {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::canonical("/proc/self/exe", error);
  const std::filesystem::path installed =
      (error ? std::filesystem::path(argv0) : executable).parent_path() / ".." / "share" / "brindle-mart";
  if (std::filesystem::is_directory(installed, error)) return installed;
  return BRINDLE_DEFAULT_DATA_DIR;
}

// Checks an option's text before CLI11 converts it, each failure one readable line; "nan", "inf" and
// numbers beyond the range never reach the run.
CLI::Validator Check(std::function<std::optional<std::string>(const std::string&)> problem) {
  // CLI11 takes an empty string as success and anything else as the error text, so "no problem"
  // has to become an empty string here.
  return CLI::Validator(
      [problem = std::move(problem)](const std::string& text) {
        const std::optional<std::string> found = problem(text);
        return found ? "\"" + text + "\" " + *found : std::string();
      },
      "");
}

// Both bounds are allowed, and the whole text must be used up: "1.5s" parses as 1.5 but stops
// before the "s" and is refused. The range argument only words the message, so it has to be kept
// in step with min and max.
CLI::Validator Seconds(double min, double max, const std::string& range) {
  return Check([=](const std::string& text) -> std::optional<std::string> {
    double value = 0;
    const auto [end, error] = engine::FromChars(text.data(), text.data() + text.size(), value);
    const bool fits = error == std::errc() && end == text.data() + text.size() && std::isfinite(value) &&
                      value >= min && value <= max;
    if (fits) return std::nullopt;
    return "is not a number of seconds " + range;
  });
}

// from_chars skips no spaces and takes no plus sign, and it reports overflow as an error.
// WholeNumber<int>(1) therefore refuses " 5", "+5" and 2147483648, and the min test refuses 0. For
// an unsigned type "-1" already fails to parse.
template <class Integer>
CLI::Validator WholeNumber(Integer min) {
  return Check([=](const std::string& text) -> std::optional<std::string> {
    Integer value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size() && value >= min) return std::nullopt;
    return "is not a whole number from " + std::to_string(min) + " to " +
           std::to_string(std::numeric_limits<Integer>::max());
  });
}

// main reads an empty --save-dir or --data-dir string as "not given", so an explicit empty value
// must be stopped here or it would silently select the default.
const CLI::Validator NotEmpty = Check([](const std::string& text) -> std::optional<std::string> {
  if (text.empty()) return "is empty";
  return std::nullopt;
});

// A file the run writes at its end: a regular file to replace, or a new path; never a FIFO or a device.
const CLI::Validator OutputFile = Check([](const std::string& text) -> std::optional<std::string> {
  if (text.empty()) return "is empty; name a file";
  return engine::platform::ReplaceProblem(text);
});

// One run of the game: the application with the game's scene built into it. Kept as one object
// because in the browser the page goes on driving its frames after main has returned.
struct GameRun {
  // Members are initialised in the order they are declared, which this list depends on: replaySave
  // reads options.replay before options is moved into the application, and the application needs
  // the directory replaySave provides. The scene is built last, once the bindings exist.
  GameRun(engine::app::ApplicationOptions options, const Brindle::Scene::GameOptions& game)
      : replaySave(options.replay ? std::make_unique<engine::app::ReplaySave>(options.replay->save)
                                  : nullptr),
        application(WithSaveDirectory(std::move(options), replaySave.get())),
        bindings(application.GetScene()) {
    Brindle::Scene::GameSceneBuilder::Build(application, game);
  }

  // Static because it runs while the application member is still being constructed. Without a
  // replay the options pass through with the save directory main chose.
  static engine::app::ApplicationOptions WithSaveDirectory(engine::app::ApplicationOptions options,
                                                           const engine::app::ReplaySave* replaySave) {
    if (replaySave) options.saveDirectory = replaySave->Directory();
    return options;
  }

  int End() {
    // The application ends first and fixes the exit code; the store is asked for a write failure
    // only after the objects are destroyed, so writes made during both steps are covered.
    const int exitCode = application.End();
    // The game's objects go while the services they report to are still bound.
    application.GetScene().DestroyAllNow();
    // A write that fails as the objects go is not lost from sight either.
    if (const auto& failure = application.GetStore().WriteFailure(); failure && exitCode != 1) {
      // A run that already ended with 1 skips this message and keeps its code; any other code, 0
      // included, gives way to 1.
      std::fprintf(stderr, "brindle-mart: %s\n", failure->c_str());
      return ExitRuntimeError;
    }
    return exitCode;
  }

  // Declared before the application so that it is built first and destroyed last: the replay's
  // save directory has to outlast the application using it.
  std::unique_ptr<engine::app::ReplaySave> replaySave;
  engine::app::Application application;
  const Brindle::Scene::PlatformBindings bindings;
};

// Runs part of the game and turns what it throws into the exit code and one line on stderr.
int ExitCodeOf(const std::function<int()>& body) {
  try {
    return body();
  } catch (const Brindle::Schemas::MasterDataError& e) {
    std::fprintf(stderr, "brindle-mart: %s\n", e.what());
    return ExitBadArguments;
  } catch (const engine::input::ScriptError& e) {
    std::fprintf(stderr, "brindle-mart: %s\n", e.what());
    return ExitBadArguments;
  } catch (const engine::platform::PathError& e) {
    std::fprintf(stderr, "brindle-mart: save directory unusable: %s\n", e.what());
  } catch (const engine::store::StoreError& e) {
    std::fprintf(stderr, "brindle-mart: save store unusable: %s\n", e.what());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brindle-mart: %s\n", e.what());
  }
  return ExitRuntimeError;
}

}  // namespace

int main(int argc, char** argv) {
  engine::app::ApplicationOptions options;
  options.appVersion = BRINDLE_VERSION;
  // The clock gives each ordinary run its own seed. CLI11 writes to a bound variable only when its
  // option is given, so this value stands until --seed or a recording replaces it.
  options.seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  std::string saveDir, dataDir, reportPath, screenshotPath;
  bool headless = false, offscreen = false;
  std::int64_t frames = 0;
  double gameSeconds = 0;

  CLI::App cli("Brindle Mart: scan the goods, run the shop, upgrade the supermarket.", "brindle-mart");
  cli.set_version_flag("--version", std::string("brindle-mart ") + BRINDLE_VERSION);
  auto* headlessFlag =
      cli.add_flag("--headless", headless, "no window, no GPU, no audio device; fixed frame time");
  cli.add_flag("--offscreen", offscreen, "render without a display (SDL offscreen driver); for screenshots")
      ->excludes(headlessFlag);
  cli.add_option("--save-dir", saveDir,
                 "player state (default $XDG_DATA_HOME/brindle-mart, else ~/.local/share/brindle-mart)")
      ->check(NotEmpty);
  cli.add_option("--data-dir", dataDir,
                 "master data (default: the installed share dir, else data/ of the source tree)")
      ->check(NotEmpty)
      ->check(CLI::ExistingDirectory);
  cli.add_option("--seed", options.seed, "seeds every random source: same seed + same input = same run")
      ->check(WholeNumber<std::uint64_t>(0));
  cli.add_option("--fixed-dt", options.fixedDeltaTime, "frame time in seconds (headless default 1/60)")
      ->check(Seconds(0.0001, 1.0, "from 0.0001 to 1"));
  // Kept in a variable so that --game-seconds can exclude it: a run is limited by frames or by
  // game time, not both.
  auto* framesOption =
      cli.add_option("--frames", frames, "quit after N frames")->check(WholeNumber<std::int64_t>(0));
  cli.add_option("--game-seconds", gameSeconds, "quit after S seconds of game time")
      ->check(Seconds(0.0, std::numeric_limits<double>::max(), "of at least 0"))
      ->excludes(framesOption);
  cli.add_option("--report", reportPath, "JSON summary written at exit")->check(OutputFile);
  cli.add_option("--screenshot", screenshotPath, "write a PNG of the last frame (with --frames)")
      ->check(OutputFile)
      ->excludes(headlessFlag);
  // This string is also what a recording is compared with below, so changing it can cause or cure
  // a version mismatch.
  cli.add_option("--app-version", options.appVersion, "the version string (default: the build's)");
  std::string now, scriptPath;
  int monkeyEvents = 0;
  cli.add_option("--now", now, "the local wall clock at start, ISO-8601 (notification scheduling)")
      ->check(NotEmpty);
  std::string ads;
  cli.add_option("--ads", ads, "house ads: fill=0..1,fail=0..1,load=SECONDS | instant | none");
  cli.add_option("--script", scriptPath, "scripted input, one command a line")
      ->check(NotEmpty)
      ->check(CLI::ExistingFile);
  cli.add_option("--monkey", monkeyEvents, "N seeded random pointer events anywhere on screen")
      ->check(WholeNumber<int>(0));
  int stages = 0;
  Brindle::Scene::GameOptions game;
  auto* autoplayFlag = cli.add_flag("--autoplay", game.autoplay,
                                    "a bot plays through the input layer, pressing the real buttons");
  cli.add_option("--stages", stages,
                 "with --autoplay: quit once N stages have been left through their result")
      ->check(WholeNumber<int>(1))
      ->needs(autoplayFlag);

  std::string recordPath, replayPath;
  bool replayAnyway = false;
  auto* recordOption =
      cli.add_option("--record", recordPath, "write the run down to replay it (--replay)")->check(OutputFile);
  auto* replayOption =
      cli.add_option("--replay", replayPath,
                     "play a recorded run back (headless unless --offscreen) from its starting save")
          ->check(NotEmpty)
          ->check(CLI::ExistingFile)
          ->excludes(recordOption);
  // A replay brings its own input, clock, seed and save.
  for (const char* own : {"--save-dir", "--seed", "--fixed-dt", "--frames", "--game-seconds", "--now",
                          "--ads", "--script", "--monkey", "--autoplay"}) {
    // get_option throws for a name that has not been registered, so this loop must stay below the
    // options it lists, and a renamed option must be renamed here too. Output options such as
    // --report and --screenshot are left out and can still go with a replay.
    replayOption->excludes(cli.get_option(own));
  }
  cli.add_flag("--replay-anyway", replayAnyway,
               "replay a recording made with another version or other master data")
      ->needs(replayOption);

  // CLI11 reports help and version requests as exceptions derived from ParseError. They must be
  // caught first, or --help would be printed as an error and end with 2.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "brindle-mart: %s (see --help)\n", e.what());
    return ExitBadArguments;
  }
  // The count tells an explicit "--frames 0" from no option at all; the variable holds 0 in both
  // cases.
  if (cli.count("--frames")) options.frames = frames;
  if (cli.count("--game-seconds")) options.gameSeconds = gameSeconds;
  if (cli.count("--report")) options.reportPath = reportPath;
  if (cli.count("--screenshot")) options.screenshotPath = screenshotPath;
  if (cli.count("--script")) options.scriptPath = scriptPath;
  if (cli.count("--monkey")) options.monkeyEvents = monkeyEvents;
  if (cli.count("--stages")) game.stages = stages;
  if (cli.count("--record")) options.recordPath = recordPath;
  if (cli.count("--now")) {
    // Parse gives an empty result for text it cannot read, and the run stops rather than falling
    // back to another clock.
    options.now = engine::services::LocalTime::Parse(now);
    if (!options.now) {
      std::fprintf(stderr,
                   "brindle-mart: --now: \"%s\" is not a time like 2026-12-22T18:30:00 (see --help)\n",
                   now.c_str());
      return ExitBadArguments;
    }
  }
  if (cli.count("--ads")) {
    try {
      options.ads = engine::services::AdSettings::Parse(ads);
    } catch (const engine::services::AdSettingsError& e) {
      std::fprintf(stderr, "brindle-mart: --ads: %s (see --help)\n", e.what());
      return ExitBadArguments;
    }
  } else if (game.autoplay) {
    // A bot has no use for waiting out house ads unless asked to.
    options.ads = engine::services::AdSettings::Parse("instant");
  }
  options.display = headless    ? engine::app::DisplayMode::Headless
                    : offscreen ? engine::app::DisplayMode::Offscreen
                                : engine::app::DisplayMode::Window;
  // Settled before the replay is loaded, because the digest compared with the recording is taken
  // from this directory.
  options.dataDirectory = dataDir.empty() ? DefaultDataDirectory(argv[0]) : std::filesystem::path(dataDir);
  if (cli.count("--replay")) {
    try {
      options.replay = engine::app::ReplayFile::Load(replayPath);
      const auto mismatch =
          options.replay->Mismatch(options.appVersion, engine::app::MasterDataDigest(options.dataDirectory));
      // A mismatch is fatal only without --replay-anyway. A recording that cannot be read ends
      // with 2 whatever that flag says.
      if (mismatch && !replayAnyway) {
        std::fprintf(stderr, "brindle-mart: --replay: %s (--replay-anyway plays it all the same)\n",
                     mismatch->c_str());
        return ExitBadArguments;
      }
    } catch (const engine::app::ReplayError& e) {
      std::fprintf(stderr, "brindle-mart: --replay: %s\n", e.what());
      return ExitBadArguments;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "brindle-mart: --replay: %s\n", e.what());
      return ExitRuntimeError;
    }
    // These assignments come after the command line has been copied, so the recording's values
    // replace the clock seed and the other defaults set above.
    options.seed = options.replay->seed;
    options.fixedDeltaTime = options.replay->fixedDeltaTime;
    options.frames = options.replay->frames;
    options.now = options.replay->now;
    options.ads = options.replay->ads;
    // With neither display flag the mode chosen above is Window, so a plain --replay has to be
    // switched to headless here.
    if (!offscreen) options.display = engine::app::DisplayMode::Headless;
  }
  return ExitCodeOf([&]() -> int {
    // A replay leaves saveDirectory alone, since GameRun fills it from the recording's save. The
    // default is looked up inside ExitCodeOf so that a PathError gets its message and exit code.
    if (!options.replay) {
      options.saveDirectory = saveDir.empty() ? engine::platform::DefaultSaveDirectory("brindle-mart")
                                              : std::filesystem::path(saveDir);
    }
    // Shared because both callbacks hold a copy, which keeps the game alive in the browser after
    // this function has returned.
    auto run = std::make_shared<GameRun>(options, game);
    const std::optional<int> exitCode =
        engine::platform::RunFrameLoop([run] { return run->application.Step(); },
                                       [run](std::exception_ptr failure) {
                                         // The failure is rethrown inside a second ExitCodeOf, so
                                         // an exception from a frame gets the same messages and
                                         // codes as one from the build. End is not called in that
                                         // case.
                                         return ExitCodeOf([&] {
                                           if (failure) std::rethrow_exception(failure);
                                           return run->End();
                                         });
                                       });
    // In the browser the page goes on drawing frames; the run ends there.
    return exitCode.value_or(0);
  });
}
