/*
 * Pins the contents and identity of the shared praise colours, praise phrases and ad intervals.
 * Entries are compared by index or in order, so a reordered list fails just as a changed entry
 * does. The last test also compares addresses, which shows that repeated calls return the same
 * object.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/Constants/Values.h"

namespace {

using Brindle::Constants::Values;
using ::testing::ElementsAre;

TEST(ValuesTest, PraiseColoursPairWithGradesAndTheLastServesTheBadResult) {
  const auto& colors = Values::GradeWisePraiseColor();
  // Stops the test when the size is wrong, because the indexing below would read past the end of a
  // shorter list.
  ASSERT_EQ(colors.size(), 5u);
  const engine::Color green{0, 1, 0, 1};
  EXPECT_EQ(colors[0], green);
  EXPECT_EQ(colors[1], green);
  // Yellow is (255, 235, 4) out of 255.
  EXPECT_FLOAT_EQ(colors[2].r, 1.0f);
  EXPECT_FLOAT_EQ(colors[2].g, 235.0f / 255.0f);
  EXPECT_FLOAT_EQ(colors[2].b, 4.0f / 255.0f);
  EXPECT_FLOAT_EQ(colors[2].a, 1.0f);
  EXPECT_EQ(colors[3], (engine::Color{1, 0.5f, 0, 1}));
  EXPECT_EQ(colors[4], (engine::Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST(ValuesTest, PraisePhraseGroupsHoldTheirPhrasesInOrder) {
  const auto& phrases = Values::GradeWisePraisePhrase();
  // Six phrase groups stand against five colours, so an index valid here can be one too many for
  // the colour list: index 5 has phrases but no colour.
  ASSERT_EQ(phrases.size(), 6u);
  EXPECT_THAT(phrases[0], ElementsAre("GODLIKE!", "FANTASTIC!", "WONDERFUL!", "GREAT!", "AMAZING!",
                                      "BRILLIANT!", "INCREDIBLE!", "SPLENDID!", "MARVELOUS!", "EXCELLENT!"));
  EXPECT_THAT(phrases[1], ElementsAre("WOW!", "COOL!", "SUPER!", "AWESOME!", "NICE!", "PERFECT!", "LOVELY!"));
  EXPECT_THAT(phrases[2], ElementsAre("GOOD!", "YEAH!", "FOO!"));
  // The middle grades are quieter: no exclamation mark.
  EXPECT_THAT(phrases[3], ElementsAre("OK"));
  EXPECT_THAT(phrases[4], ElementsAre("NOT BAD"));
  EXPECT_THAT(phrases[5], ElementsAre("OOPS!", "OUCH!", "OMG!"));
}

TEST(ValuesTest, ListsAreBuiltOnceAndSharedByEveryReader) {
  EXPECT_EQ(&Values::GradeWisePraisePhrase(), &Values::GradeWisePraisePhrase());
  EXPECT_EQ(&Values::GradeWisePraiseColor(), &Values::GradeWisePraiseColor());
  EXPECT_THAT(Values::InterstitialAdIntervalGroups(), ElementsAre(10));
}

}  // namespace
