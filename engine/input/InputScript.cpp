/*
 * Reads script text line by line into a list of commands, refusing the whole script at the first
 * bad line. Load fetches the file and hands its text to Parse, which splits each line into words
 * and passes them to ParseLine. There the first word picks the command, the argument count is
 * checked, and only then are the arguments converted. Faults found on the way are thrown as
 * ScriptError, so a caller gets either a complete script or an exception.
 */
#include "engine/input/InputScript.h"

#include <charconv>
#include <optional>
#include <sstream>

#include "engine/core/Compat.h"
#include "engine/platform/RegularFile.h"

namespace engine::input {

namespace {

// Far beyond any hand-written or generated script; a larger file is a mistake, not a script.
constexpr std::uintmax_t MaxScriptBytes = 4 * 1024 * 1024;

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The number must fill the whole word: "12" converts, while "12px" stops early at the "p" and
// gives nothing.
std::optional<float> ToNumber(std::string_view word) {
  float value = 0;
  const auto [end, error] = engine::FromChars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

// Whole numbers from zero up; a sign of minus, a fraction such as "1.5" or a value too large for
// int gives nothing.
std::optional<int> ToCount(std::string_view word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || value < 0) return std::nullopt;
  return value;
}

// Reads the words of one line; every fault names the source and the line.
class LineParser {
 public:
  // Keeps references to the source name and the words, so both must outlive the parser.
  LineParser(const std::string& source, int line, const std::vector<std::string>& words)
      : _source(source), _line(line), _words(words) {}

  [[noreturn]] void Fail(const std::string& why) const {
    throw ScriptError(_source + ": line " + std::to_string(_line) + ": " + why);
  }
  void ExpectArguments(std::size_t count, const std::string& usage) const {
    // The command word is counted in _words, hence the extra one: "press 10 20" has three words
    // for two arguments.
    if (_words.size() != count + 1) Fail("expected \"" + usage + "\"");
  }
  float Number(std::string_view word) const {
    const std::optional<float> value = ToNumber(word);
    if (!value) Fail("\"" + std::string(word) + "\" is not a number");
    return *value;
  }
  int Count(std::string_view word) const {
    const std::optional<int> value = ToCount(word);
    if (!value) Fail("\"" + std::string(word) + "\" is not a count of frames");
    return *value;
  }
  // Reads two neighbouring words without a bounds check, so ExpectArguments has to pass first.
  Vector2 Point(std::size_t index) const { return {Number(_words[index]), Number(_words[index + 1])}; }

 private:
  const std::string& _source;
  int _line;
  const std::vector<std::string>& _words;
};

// Needs at least one word, because the first is read unchecked; Parse skips blank lines before
// calling this.
ScriptCommand ParseLine(const std::string& source, int lineNumber, const std::vector<std::string>& words) {
  const LineParser parse(source, lineNumber, words);
  const std::string& verb = words.front();
  using Kind = ScriptCommand::Kind;
  ScriptCommand command;
  command.line = lineNumber;
  if (verb == "wait") {
    parse.ExpectArguments(1, "wait N | wait Ns");
    const std::string_view amount = words[1];
    // The ending chooses the unit: "wait 30" is 30 frames, while "wait 2s" drops the "s" and
    // becomes 2 seconds.
    if (amount.ends_with('s')) {
      command.kind = Kind::WaitSeconds;
      command.seconds = parse.Number(amount.substr(0, amount.size() - 1));
      if (command.seconds < 0) parse.Fail("a wait cannot be negative");
    } else {
      command.kind = Kind::WaitFrames;
      command.frames = parse.Count(amount);
    }
  } else if (verb == "press" || verb == "move" || verb == "tap") {
    parse.ExpectArguments(2, verb + " X Y");
    command.kind = verb == "press" ? Kind::Press : verb == "move" ? Kind::Move : Kind::Tap;
    command.from = parse.Point(1);
  } else if (verb == "release" || verb == "quit") {
    parse.ExpectArguments(0, verb);
    command.kind = verb == "release" ? Kind::Release : Kind::Quit;
  } else if (verb == "drag") {
    parse.ExpectArguments(5, "drag X1 Y1 X2 Y2 FRAMES");
    command.kind = Kind::Drag;
    command.from = parse.Point(1);
    command.to = parse.Point(3);
    command.frames = parse.Count(words[5]);
    // ScriptPlayer divides by this count to get the drag's progress, so zero must not get through.
    if (command.frames < 1) parse.Fail("a drag takes at least one frame");
  } else if (verb == "button" || verb == "expect-state" || verb == "screenshot") {
    const char* argument = verb == "button" ? " NAME" : verb == "screenshot" ? " FILE" : " STATE";
    parse.ExpectArguments(1, verb + argument);
    command.kind = verb == "button"       ? Kind::Button
                   : verb == "screenshot" ? Kind::Screenshot
                                          : Kind::ExpectState;
    command.name = words[1];
  } else if (verb == "expect") {
    parse.ExpectArguments(2, "expect KEY VALUE");
    command.kind = Kind::Expect;
    command.name = words[1];
    command.value = words[2];
  } else {
    parse.Fail("unknown command \"" + verb + "\"");
  }
  return command;
}

}  // namespace

InputScript InputScript::Parse(std::string_view text, const std::string& sourceName) {
  InputScript script;
  script._sourceName = sourceName;
  std::istringstream in{std::string(text)};
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    // Counted before blank lines and comments are skipped, so the number in an error matches the
    // line in the file.
    ++lineNumber;
    std::vector<std::string> words = Words(line);
    // Only a first word starting with # makes a comment; in "wait 5 # pause" the extra words fail
    // the argument count.
    if (words.empty() || words.front().starts_with('#')) continue;
    script._commands.push_back(ParseLine(sourceName, lineNumber, words));
  }
  return script;
}

InputScript InputScript::Load(const std::filesystem::path& file) {
  std::optional<std::string> text;
  try {
    text = platform::ReadRegularFile(file, MaxScriptBytes);
  } catch (const platform::FileError& error) {
    // File problems are rethrown as ScriptError, which leaves callers one exception type for
    // unreadable files and bad lines alike.
    throw ScriptError(file.string() + ": " + error.Problem());
  }
  if (!text) throw ScriptError(file.string() + ": cannot be read: no such file");
  return Parse(*text, file.string());
}

}  // namespace engine::input
