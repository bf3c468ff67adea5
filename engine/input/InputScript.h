#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::input {

// A script that cannot be read; the message names the file and the line.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One line of a script of scripted input.
struct ScriptCommand {
  enum class Kind {
    WaitFrames,
    WaitSeconds,
    Press,
    Move,
    Release,
    Tap,
    Drag,
    Button,
    ExpectState,
    Expect,
    Screenshot,
    Quit
  };

  Kind kind = Kind::Quit;
  int line = 0;
  Vector2 from{0, 0};
  Vector2 to{0, 0};
  int frames = 0;
  double seconds = 0;
  std::string name;   // button, state, key or file
  std::string value;  // the expected stored value
};

// Scripted input, one command a line:
//   wait N | wait Ns | press X Y | move X Y | release | tap X Y | drag X1 Y1 X2 Y2 FRAMES |
//   button NAME | expect-state STATE | expect KEY VALUE | screenshot FILE | quit
// Coordinates are screen pixels, y up from the bottom left. Blank lines and lines starting with # are
// skipped.
class InputScript {
 public:
  // Parses the text; sourceName names it in errors.
  static InputScript Parse(std::string_view text, const std::string& sourceName);
  // Reads and parses a file.
  static InputScript Load(const std::filesystem::path& file);

  const std::vector<ScriptCommand>& Commands() const { return _commands; }
  const std::string& SourceName() const { return _sourceName; }

 private:
  std::vector<ScriptCommand> _commands;
  std::string _sourceName;
};

}  // namespace engine::input
