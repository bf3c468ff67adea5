/*
 * Checks the text and level that DebugUtil writes, using a log capture and callers of different
 * shapes: a plain function, a template, a functor, a lambda and functions with a moved source
 * position. Each caller returns the line of its own log call, and Head builds the expected first
 * line from it. Tests without a scene expect the clock to read 0.000s at frame 0.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <source_location>
#include <stdexcept>
#include <string>

#include "engine/core/Scene.h"
#include "game/Common/Utils/DebugUtil.h"
#include "support/LogCapture.h"

namespace {

using Brindle::Common::Utils::DebugUtil;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Callers whose source position is moved elsewhere with #line; defined at the end of this file.
void LogFromOutsideTheRepository();
void LogFromAPathWithoutExtension();

// The return has to stay directly below the log call, because __LINE__ - 1 stands for the line of
// that call. Even a comment between the two would break the expected number; the template, the
// functor and the lambda rely on the same spacing.
int LogFromHelper(const char* message) {
  DebugUtil::Log(message);
  return __LINE__ - 1;
}

template <class T>
int LogFromTemplate(T) {
  DebugUtil::Log();
  return __LINE__ - 1;
}

struct Functor {
  int operator()() const {
    DebugUtil::Log();
    return __LINE__ - 1;
  }
};

// Names this file relative to the repository root, so it has to change if the file is moved or
// renamed.
const std::string Where = " (in tests/unit/foundation/DebugUtilTest.cpp)";

std::string Head(const std::string& clock, const std::string& member, int line) {
  return "[DebugUtil.Log-HEAD] at " + clock + ": DebugUtilTest." + member + " at line " +
         std::to_string(line) + Where;
}

class DebugUtilTest : public ::testing::Test {
 protected:
  testsupport::LogCapture log;
};

TEST_F(DebugUtilTest, HeadLineNamesTimeFrameAndCallerWithGroupSeparators) {
  engine::Scene scene;
  // 1233 frames of no length and one of 1234.5678 seconds make frame 1,234 at 1,234.568s, which
  // shows the separators in both numbers and rounding to three decimals.
  for (int i = 0; i < 1233; ++i) scene.Frame(0.0f);
  scene.Frame(1234.5678f);
  const int line = LogFromHelper("");
  ASSERT_EQ(log.entries.size(), 1u);
  EXPECT_EQ(log.entries[0].level, engine::LogLevel::Info);
  EXPECT_EQ(log.entries[0].text, Head("1,234.568s (frame 1,234)", "LogFromHelper", line));
}

TEST_F(DebugUtilTest, EachMessageLineBecomesABodyLine) {
  // A closing newline still opens a last, empty body line, while an empty message adds no body at
  // all.
  const struct {
    const char* message;
    std::string body;
  } cases[] = {
      {"a\nb", "\n[DebugUtil.Log-body] a\n[DebugUtil.Log-body] b"},
      {"one", "\n[DebugUtil.Log-body] one"},
      {"trailing\n", "\n[DebugUtil.Log-body] trailing\n[DebugUtil.Log-body] "},
      {"", ""},
  };
  for (const auto& c : cases) {
    // Drops the previous case's entry, so the size check below sees one call.
    log.entries.clear();
    const int line = LogFromHelper(c.message);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].text, Head("0.000s (frame 0)", "LogFromHelper", line) + c.body) << c.message;
  }
}

TEST_F(DebugUtilTest, TheMemberIsTheCallingFunctionsOwnName) {
  const int templateLine = LogFromTemplate(1.5);
  const int functorLine = Functor()();
  const int lambdaLine = [] {
    DebugUtil::Log();
    return __LINE__ - 1;
  }();
  ASSERT_EQ(log.entries.size(), 3u);
  // The name comes without template arguments, although the call was made with a double.
  EXPECT_EQ(log.entries[0].text, Head("0.000s (frame 0)", "LogFromTemplate", templateLine));
  EXPECT_EQ(log.entries[1].text, Head("0.000s (frame 0)", "operator()", functorLine));
  // A lambda speaks for the function that holds it.
  EXPECT_EQ(log.entries[2].text, Head("0.000s (frame 0)", "TestBody", lambdaLine));
}

TEST_F(DebugUtilTest, SeveritiesGoToTheMatchingEngineLevel) {
  DebugUtil::Log("x");
  DebugUtil::Warning("x");
  DebugUtil::Error("x");
  ASSERT_EQ(log.entries.size(), 3u);
  EXPECT_EQ(log.entries[0].level, engine::LogLevel::Info);
  EXPECT_EQ(log.entries[1].level, engine::LogLevel::Warning);
  EXPECT_EQ(log.entries[2].level, engine::LogLevel::Error);
  // The level is the only difference: every head says "DebugUtil.Log".
  for (const auto& entry : log.entries) EXPECT_THAT(entry.text, StartsWith("[DebugUtil.Log-HEAD] at "));
}

TEST_F(DebugUtilTest, ASeverityOutsideTheModesIsOutOfRangeAndWritesNothing) {
  try {
    // The cast makes a value that is none of the severities used above. The exception text has to
    // name the argument, and the log must stay empty, so the check comes before any output.
    DebugUtil::Write(static_cast<DebugUtil::Mode>(3), "x", nullptr, false, {});
    FAIL() << "an unknown severity was written";
  } catch (const std::out_of_range& e) {
    EXPECT_THAT(e.what(), HasSubstr("mode"));
  }
  EXPECT_TRUE(log.entries.empty());
}

TEST_F(DebugUtilTest, PathsOutsideTheRepositoryAreShownAsGiven) {
  LogFromOutsideTheRepository();
  LogFromAPathWithoutExtension();
  ASSERT_EQ(log.entries.size(), 2u);
  EXPECT_EQ(log.entries[0].text,
            "[DebugUtil.Log-HEAD] at 0.000s (frame 0): Elsewhere.LogFromOutsideTheRepository at line 11 (in "
            "/somewhere/else/Elsewhere.cpp)");
  // Without an extension the whole path names the file and no "(in ...)" follows.
  EXPECT_EQ(log.entries[1].text,
            "[DebugUtil.Log-HEAD] at 0.000s (frame 0): generated/NoExtension.LogFromAPathWithoutExtension at "
            "line 21");
}

}  // namespace

// Keep these last: #line changes the file and line of everything after it.
namespace {
#line 10 "/somewhere/else/Elsewhere.cpp"
void LogFromOutsideTheRepository() {
  DebugUtil::Log();
}
#line 20 "generated/NoExtension"
void LogFromAPathWithoutExtension() {
  DebugUtil::Log();
}
}  // namespace
