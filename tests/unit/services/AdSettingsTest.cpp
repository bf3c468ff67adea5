/*
 * Checks how the text form of the ad settings is parsed, with one table of accepted texts and one
 * of rejected texts. Each table feeds a parameterized test, so a new case needs only a new row and
 * is reported as a test of its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/services/AdSettings.h"

using engine::services::AdSettings;
using engine::services::AdSettingsError;

namespace {

struct ValidCase {
  const char* text;
  AdSettings expected;
};

class AdSettingsValidTest : public ::testing::TestWithParam<ValidCase> {};

TEST_P(AdSettingsValidTest, Parses) {
  EXPECT_EQ(AdSettings::Parse(GetParam().text), GetParam().expected);
}

// Keys may come in any order, and a key left out keeps its default: the last row spells out all
// three defaults and must equal a default AdSettings.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdSettingsValidTest,
    ::testing::Values(
        ValidCase{"instant", AdSettings{.fillRate = 1, .failureRate = 0, .loadSeconds = 0, .instant = true}},
        ValidCase{"none", AdSettings{.fillRate = 0, .failureRate = 0, .loadSeconds = 1, .instant = false}},
        ValidCase{"fill=0.5", AdSettings{.fillRate = 0.5, .failureRate = 0, .loadSeconds = 1}},
        ValidCase{"fail=1", AdSettings{.fillRate = 1, .failureRate = 1, .loadSeconds = 1}},
        ValidCase{"load=2.5", AdSettings{.fillRate = 1, .failureRate = 0, .loadSeconds = 2.5}},
        ValidCase{"load=0,fail=0.25,fill=0",
                  AdSettings{.fillRate = 0, .failureRate = 0.25, .loadSeconds = 0}},
        ValidCase{"fill=1,fail=0,load=1", AdSettings{}}));

struct ErrorCase {
  const char* text;
  // The faulty piece, which the message must name, and a word of what is wrong.
  const char* piece;
  // Both strings are looked for as parts of the message. Most pieces include their quotation
  // marks, so "fill=0" in quotes cannot match inside a longer piece.
  const char* reason;
};

class AdSettingsErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(AdSettingsErrorTest, NamesTheFaultyPiece) {
  try {
    AdSettings::Parse(GetParam().text);
    // Reached only if Parse returns. An exception of another type passes the catch and fails the
    // test as well.
    FAIL() << "accepted " << GetParam().text;
  } catch (const AdSettingsError& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr(GetParam().piece));
    EXPECT_THAT(error.what(), ::testing::HasSubstr(GetParam().reason));
  }
}

// A repeated key is reported at its second use, and a trailing comma leaves an empty piece that is
// an error too. The words instant and none must stand alone, whichever side of the comma they are
// on, and case matters.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdSettingsErrorTest,
    ::testing::Values(
        ErrorCase{"", "empty", "instant"}, ErrorCase{"fill=1.5", "\"fill=1.5\"", "0 to 1"},
        ErrorCase{"fail=-0.1", "\"fail=-0.1\"", "0 to 1"}, ErrorCase{"fill=", "\"fill=\"", "0 to 1"},
        ErrorCase{"fill=abc", "\"fill=abc\"", "0 to 1"}, ErrorCase{"fill=0.5x", "\"fill=0.5x\"", "0 to 1"},
        ErrorCase{"fill=nan", "\"fill=nan\"", "0 to 1"}, ErrorCase{"load=-1", "\"load=-1\"", "seconds"},
        ErrorCase{"load=inf", "\"load=inf\"", "seconds"},
        ErrorCase{"fill=1,speed=2", "\"speed=2\"", "unknown"},
        ErrorCase{"fill=1,fill=0", "\"fill=0\"", "twice"}, ErrorCase{"fill=1,", "\"\"", "expected"},
        ErrorCase{"load", "\"load\"", "expected"}, ErrorCase{"instant,fill=1", "\"instant\"", "alone"},
        ErrorCase{"fill=0,none", "\"none\"", "alone"}, ErrorCase{"Instant", "\"Instant\"", "expected"}));

}  // namespace
