/*
 * Holds the list-valued constants as function-local statics, each built on the first call and then
 * handed out by reference, so callers share one copy that lasts until the program ends.
 */
#include "game/Constants/Values.h"

namespace Brindle::Constants {

// There is a single group, so 0 is the only valid index.
const std::vector<std::int32_t>& Values::InterstitialAdIntervalGroups() {
  static const std::vector<std::int32_t> groups = {10};
  return groups;
}

const std::vector<engine::Color>& Values::GradeWisePraiseColor() {
  static const std::vector<engine::Color> colors = {
      {0.0f, 1.0f, 0.0f, 1.0f},                 // green
      {0.0f, 1.0f, 0.0f, 1.0f},                 // green
      {1.0f, 0.92156863f, 0.015686275f, 1.0f},  // yellow, (255, 235, 4)
      {1.0f, 0.5f, 0.0f, 1.0f},                 // orange
      {0.5f, 0.5f, 0.5f, 1.0f},                 // grey
  };
  return colors;
}

// There are six groups here against five colours, so an index of 5 is valid for phrases but past
// the end of GradeWisePraiseColor.
const std::vector<std::vector<std::string>>& Values::GradeWisePraisePhrase() {
  static const std::vector<std::vector<std::string>> phrases = {
      {"GODLIKE!", "FANTASTIC!", "WONDERFUL!", "GREAT!", "AMAZING!", "BRILLIANT!", "INCREDIBLE!", "SPLENDID!",
       "MARVELOUS!", "EXCELLENT!"},
      {"WOW!", "COOL!", "SUPER!", "AWESOME!", "NICE!", "PERFECT!", "LOVELY!"},
      {"GOOD!", "YEAH!", "FOO!"},
      {"OK"},
      {"NOT BAD"},
      {"OOPS!", "OUCH!", "OMG!"},
  };
  return phrases;
}

}  // namespace Brindle::Constants
