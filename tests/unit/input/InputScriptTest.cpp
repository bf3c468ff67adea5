/*
 * Checks how the text of an input script becomes commands, without playing them. One test parses a
 * script with a command of each kind in its table and compares kinds, arguments and line numbers.
 * The other feeds in faulty texts and compares the whole message of the ScriptError that Parse
 * throws. The name passed beside the text needs no file behind it; it turns up as the prefix of
 * those messages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/InputScript.h"

using engine::input::InputScript;
using Kind = engine::input::ScriptCommand::Kind;

namespace {

TEST(InputScriptTest, ParsesEveryCommand) {
  const InputScript script = InputScript::Parse(
      "# a comment\n"
      "\n"
      "wait 3\n"
      "wait 1.5s\n"
      "press 10 20\n"
      "move 11.5 -2\n"
      "release\n"
      "tap 5 6\n"
      "drag 1 2 3 4 10\n"
      "button StartButton\n"
      "expect-state Title\n"
      "expect CoinCount 150\n"
      "screenshot out.png\n"
      "  quit  \n",
      "s.txt");
  const auto& c = script.Commands();
  // The size is asserted first because the loop below indexes kinds by the script's own length.
  ASSERT_EQ(c.size(), 12u);
  const Kind kinds[] = {Kind::WaitFrames,  Kind::WaitSeconds, Kind::Press,      Kind::Move,
                        Kind::Release,     Kind::Tap,         Kind::Drag,       Kind::Button,
                        Kind::ExpectState, Kind::Expect,      Kind::Screenshot, Kind::Quit};
  for (std::size_t i = 0; i < c.size(); ++i) EXPECT_EQ(c[i].kind, kinds[i]) << i;
  EXPECT_EQ(c[0].frames, 3);
  EXPECT_EQ(c[0].line, 3);
  EXPECT_DOUBLE_EQ(c[1].seconds, 1.5);
  EXPECT_EQ(c[3].from, engine::Vector2(11.5f, -2));
  EXPECT_EQ(c[6].to, engine::Vector2(3, 4));
  EXPECT_EQ(c[6].frames, 10);
  EXPECT_EQ(c[7].name, "StartButton");
  EXPECT_EQ(c[9].name, "CoinCount");
  EXPECT_EQ(c[9].value, "150");
  EXPECT_EQ(c[11].line, 14);
}

TEST(InputScriptTest, FaultsNameTheFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"jump 1 2", "s.txt: line 1: unknown command \"jump\""},
      {"wait", "s.txt: line 1: expected \"wait N | wait Ns\""},
      {"wait x", "s.txt: line 1: \"x\" is not a count of frames"},
      {"wait -2", "s.txt: line 1: \"-2\" is not a count of frames"},
      {"wait -1s", "s.txt: line 1: a wait cannot be negative"},
      {"\n\ntap 1", "s.txt: line 3: expected \"tap X Y\""},
      {"press a 2", "s.txt: line 1: \"a\" is not a number"},
      {"drag 1 2 3 4 0", "s.txt: line 1: a drag takes at least one frame"},
      {"expect Key", "s.txt: line 1: expected \"expect KEY VALUE\""},
      {"release now", "s.txt: line 1: expected \"release\""},
  };
  for (const auto& [text, message] : cases) {
    try {
      InputScript::Parse(text, "s.txt");
      // Reached only if Parse did not throw, so a faulty text that is accepted fails the test
      // here.
      ADD_FAILURE() << "accepted: " << text;
    } catch (const engine::input::ScriptError& error) {
      EXPECT_EQ(std::string(error.what()), message);
    }
  }
  EXPECT_THROW(InputScript::Load("/nonexistent/script.txt"), engine::input::ScriptError);
}

}  // namespace
