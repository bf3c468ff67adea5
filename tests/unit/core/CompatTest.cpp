/*
 * Feeds number texts to engine::FromChars and checks the error, the end of the parsed part and the
 * value against what std::from_chars gives. This keeps platforms with a different parser behind
 * the function in step.
 */
#include "engine/core/Compat.h"

#include <gtest/gtest.h>

#include <string>
#include <system_error>

namespace {

struct NumberCase {
  std::string text;
  std::errc error;
  std::size_t consumed;
  double value;
};

// The browser's library parses with the fallback, the desktop's with std::from_chars: both must agree.
TEST(CompatTest, FloatingFromCharsAcceptsAndRefusesTheSameTextAsTheStandard) {
  // Parsing takes the longest valid prefix: "2.5s" stops after 3 characters, and "0x10" reads just
  // the 0. A leading plus or space is refused. "1e999" is consumed whole although it fits no
  // double.
  const NumberCase cases[] = {
      {"0.25", std::errc(), 4, 0.25},
      {"-3", std::errc(), 2, -3},
      {"1e3", std::errc(), 3, 1000},
      {"2.5s", std::errc(), 3, 2.5},
      {"", std::errc::invalid_argument, 0, 0},
      {"-", std::errc::invalid_argument, 0, 0},
      {"+1", std::errc::invalid_argument, 0, 0},
      {" 1", std::errc::invalid_argument, 0, 0},
      {"0x10", std::errc(), 1, 0},
      {"abc", std::errc::invalid_argument, 0, 0},
      {"1e999", std::errc::result_out_of_range, 5, 0},
  };
  for (const NumberCase& c : cases) {
    double value = 0;
    const auto [end, error] = engine::FromChars(c.text.data(), c.text.data() + c.text.size(), value);
    EXPECT_EQ(error, c.error) << '"' << c.text << '"';
    if (error != std::errc::invalid_argument) {
      EXPECT_EQ(static_cast<std::size_t>(end - c.text.data()), c.consumed) << '"' << c.text << '"';
    }
    if (error == std::errc()) {
      EXPECT_DOUBLE_EQ(value, c.value) << '"' << c.text << '"';
    }
  }
}

TEST(CompatTest, AFloatOutOfItsRangeIsRefusedAndLeftAlone) {
  const std::string text = "1e60";
  // 1e60 fits a double but not a float. The 7 is a marker that would reveal any write.
  float value = 7;
  const auto [end, error] = engine::FromChars(text.data(), text.data() + text.size(), value);
  EXPECT_EQ(error, std::errc::result_out_of_range);
  EXPECT_EQ(value, 7);
}

}  // namespace
