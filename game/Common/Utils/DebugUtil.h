#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Compat.h"

namespace engine {
class GameObject;
}

namespace Brindle::Common::Utils {

// The structured debug log: a head line naming the game time, the frame and the caller, then one
// body line per line of the message, written to the engine log at the matching level.
class DebugUtil {
 public:
  // The severity of a log entry.
  enum class Mode : std::int32_t {
    Log = 0,
    Warning = 1,
    Error = 2,
  };

  // Who wrote an entry: a member name, a source file path and a line (unknown ones keep the defaults).
  struct Caller {
    std::string_view memberName = "<UnknownCallerMemberName>";
    std::string_view filePath = "<UnknownCallerFilePath>";
    int lineNumber = -1;

    // The caller at a source position; the member name is the unqualified function name.
    static Caller From(const engine::SourceLocation& location);
  };

  // This build never runs inside an authoring editor.
  static constexpr bool IsEditor = false;

  // Writes a plain entry. The caller's function, file and line are filled in at the call site.
  static void Log(std::string_view message = {}, const engine::GameObject* context = nullptr,
                  bool verbose = false, engine::SourceLocation caller = engine::SourceLocation::current());
  // Writes a warning entry.
  static void Warning(std::string_view message = {}, const engine::GameObject* context = nullptr,
                      bool verbose = false,
                      engine::SourceLocation caller = engine::SourceLocation::current());
  // Writes an error entry.
  static void Error(std::string_view message = {}, const engine::GameObject* context = nullptr,
                    bool verbose = false, engine::SourceLocation caller = engine::SourceLocation::current());
  // Writes an entry of the given severity; a value outside Mode raises std::out_of_range.
  static void Write(Mode mode, std::string_view message, const engine::GameObject* context, bool verbose,
                    const Caller& caller);
};

}  // namespace Brindle::Common::Utils
