#pragma once

// What the standard libraries the game builds with (libstdc++ 12, and libc++ 13 for the browser)
// do not all have yet, in one place, so the rest of the code is the same for every build.

#include <version>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>

#if __has_include(<coroutine>)
#include <coroutine>
#else
// libc++ 13 keeps coroutines under std::experimental; clang finds them there.
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif

#if defined(__cpp_lib_source_location)
#include <source_location>
#endif

namespace engine {

#if defined(__cpp_lib_source_location)
using SourceLocation = std::source_location;
#else
// The call site from the compiler's builtins, for libraries without std::source_location.
class SourceLocation {
 public:
  static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                          const char* function = __builtin_FUNCTION(),
                                          unsigned line = __builtin_LINE()) noexcept {
    SourceLocation location;
    location._file = file;
    location._function = function;
    location._line = line;
    return location;
  }
  constexpr const char* file_name() const noexcept { return _file; }
  constexpr const char* function_name() const noexcept { return _function; }
  constexpr unsigned line() const noexcept { return _line; }

 private:
  const char* _file = "";
  const char* _function = "";
  unsigned _line = 0;
};
#endif

// std::from_chars for floating point, which libc++ 13 lacks: the same text is read (no leading
// space, no '+', no hexadecimal) and the same errors are given.
template <class Floating>
std::from_chars_result FromChars(const char* first, const char* last, Floating& value) {
#if defined(__cpp_lib_to_chars)
  return std::from_chars(first, last, value);
#else
  std::string text(first, last);
  const std::size_t sign = text.starts_with('-') ? 1 : 0;
  const char lead = text.size() > sign ? text[sign] : '\0';
  if (lead == '\0' || lead == '+' || std::isspace(static_cast<unsigned char>(lead)))
    return {first, std::errc::invalid_argument};
  // A hexadecimal prefix is not read: "0x10" is the number 0 followed by other text.
  if (lead == '0' && text.size() > sign + 1 && (text[sign + 1] == 'x' || text[sign + 1] == 'X'))
    text.resize(sign + 1);
  char* end = nullptr;
  errno = 0;
  // Parsed straight to the type asked for: rounding twice could differ from the standard's result.
  Floating parsed = 0;
  if constexpr (std::is_same_v<Floating, float>)
    parsed = std::strtof(text.c_str(), &end);
  else
    parsed = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
  value = parsed;
  return {stop, std::errc()};
#endif
}

}  // namespace engine
