#include "game/Common/Utils/DebugUtil.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Brindle::Common::Utils {

namespace {

constexpr std::string_view HeadPrefix = "[DebugUtil.Log-HEAD]";
constexpr std::string_view BodyPrefix = "[DebugUtil.Log-body] ";

// Inserts "," between groups of three digits of the integer part ("1234.568" -> "1,234.568").
std::string WithGroupSeparators(const std::string& number) {
  const std::size_t digitsStart = !number.empty() && number[0] == '-' ? 1 : 0;
  const std::size_t point = std::min(number.find('.'), number.size());
  // Built by appending: GCC 12 warns falsely (-Wrestrict) about std::string::insert here.
  std::string grouped = number.substr(0, digitsStart);
  for (std::size_t i = digitsStart; i < point; ++i) {
    if (i > digitsStart && (point - i) % 3 == 0) grouped += ',';
    grouped += number[i];
  }
  grouped += number.substr(point);
  return grouped;
}

bool IsIdentifierChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The unqualified function name from a compiler signature such as
// "T Brindle::X::Lazy(std::function<T()>) [with T = int]" or "void A::f()::<lambda(int)>".
std::string_view MemberName(std::string_view signature) {
  if (const auto with = signature.find(" [with "); with != std::string_view::npos) {
    signature = signature.substr(0, with);
  }
  // Inside a lambda the caller is the function that holds it.
  for (auto lambda = signature.rfind("::<lambda"); lambda != std::string_view::npos;
       lambda = signature.rfind("::<lambda")) {
    signature = signature.substr(0, lambda);
  }
  const auto close = signature.rfind(')');
  if (close == std::string_view::npos) return signature;
  std::size_t open = 0;
  for (std::size_t i = close + 1, depth = 0; i-- > 0;) {
    if (signature[i] == ')') ++depth;
    if (signature[i] == '(' && --depth == 0) {
      open = i;
      break;
    }
  }
  const std::string_view head = signature.substr(0, open);
  constexpr std::string_view Operator = "operator";
  if (const auto op = head.rfind(Operator);
      op != std::string_view::npos && (op == 0 || !IsIdentifierChar(head[op - 1])) &&
      op + Operator.size() < head.size() && !IsIdentifierChar(head[op + Operator.size()])) {
    return head.substr(op);
  }
  // The name starts after the last space or "::" outside template brackets.
  int angleDepth = 0;
  for (std::size_t i = head.size(); i-- > 0;) {
    const char c = head[i];
    if (c == '>') ++angleDepth;
    if (c == '<') --angleDepth;
    if (angleDepth == 0 && (c == ' ' || c == ':')) return head.substr(i + 1);
  }
  return head;
}

// Source paths are shown relative to the repository; paths elsewhere are shown as given.
const std::filesystem::path& RelativePathBase() {
  static const std::filesystem::path base = [] {
    std::filesystem::path root = std::filesystem::path(BRINDLE_SOURCE_DIR).lexically_normal();
    return root.has_filename() ? root : root.parent_path();
  }();
  return base;
}

std::string DisplayDirectory(const std::filesystem::path& file) {
  const std::filesystem::path directory = file.parent_path();
  if (directory.is_absolute()) {
    const std::filesystem::path relative =
        directory.lexically_normal().lexically_relative(RelativePathBase());
    if (!relative.empty() && *relative.begin() != "..") return relative.string();
    return directory.string();
  }
  // A compiler cache may hand the compiler paths relative to the build directory ("../../game/…"):
  // the part after the climb is the path within the repository.
  std::filesystem::path within;
  for (const std::filesystem::path& part : directory.lexically_normal()) {
    if (within.empty() && part == "..") continue;
    within /= part;
  }
  return within.string();
}

std::string FormatEntry(std::string_view message, const DebugUtil::Caller& caller) {
  const engine::Time& time = engine::Time::Main();
  const std::filesystem::path file(caller.filePath);
  const bool hasExtension = file.has_extension();
  std::string text = fmt::format("{} at {}s (frame {}): {}.{}", HeadPrefix,
                                 WithGroupSeparators(fmt::format("{:.3f}", time.time())),
                                 WithGroupSeparators(fmt::format("{}", time.frameCount())),
                                 hasExtension ? file.stem().string() : file.string(), caller.memberName);
  if (caller.lineNumber > 0) text += fmt::format(" at line {}", caller.lineNumber);
  if (hasExtension) {
    const std::string directory = DisplayDirectory(file);
    const std::string separator =
        directory.empty() ? "" : std::string(1, std::filesystem::path::preferred_separator);
    text +=
        fmt::format(" (in {}{}{}{})", directory, separator, file.stem().string(), file.extension().string());
  }
  if (message.empty()) return text;
  for (std::size_t start = 0;;) {
    const std::size_t end = message.find('\n', start);
    text += '\n';
    text += BodyPrefix;
    text += message.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return text;
}

engine::LogLevel LevelOf(DebugUtil::Mode mode) {
  switch (mode) {
    case DebugUtil::Mode::Log:
      return engine::LogLevel::Info;
    case DebugUtil::Mode::Warning:
      return engine::LogLevel::Warning;
    case DebugUtil::Mode::Error:
      return engine::LogLevel::Error;
  }
  throw std::out_of_range(fmt::format("mode is out of range: {}", static_cast<std::int32_t>(mode)));
}

}  // namespace

DebugUtil::Caller DebugUtil::Caller::From(const engine::SourceLocation& location) {
  return {MemberName(location.function_name()), location.file_name(), static_cast<int>(location.line())};
}

void DebugUtil::Log(std::string_view message, const engine::GameObject* context, bool verbose,
                    engine::SourceLocation caller) {
  Write(Mode::Log, message, context, verbose, Caller::From(caller));
}

void DebugUtil::Warning(std::string_view message, const engine::GameObject* context, bool verbose,
                        engine::SourceLocation caller) {
  Write(Mode::Warning, message, context, verbose, Caller::From(caller));
}

void DebugUtil::Error(std::string_view message, const engine::GameObject* context, bool verbose,
                      engine::SourceLocation caller) {
  Write(Mode::Error, message, context, verbose, Caller::From(caller));
}

// The engine log carries neither an object link nor stack traces, so context and verbose leave the
// text unchanged: tools that read these lines see one format whatever the caller asked for.
void DebugUtil::Write(Mode mode, std::string_view message, const engine::GameObject* /*context*/,
                      bool /*verbose*/, const Caller& caller) {
  const engine::LogLevel level = LevelOf(mode);
  engine::Log::Write(level, FormatEntry(message, caller));
}

}  // namespace Brindle::Common::Utils
