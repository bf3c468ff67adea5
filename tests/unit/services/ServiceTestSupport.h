/*
 * Helpers shared by the service tests: two guards that change process-wide state, the time zone
 * and the log sink, and put it back when they go out of scope, plus small functions for whole
 * files. Guards of one kind can be nested as long as they end in reverse order.
 */
#pragma once

#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace servicetest {

// Runs the test in the time zone zone, restoring the previous one afterwards.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    // The value is copied because setenv may overwrite the text getenv points to. No value means
    // TZ was unset, and the destructor then removes it again.
    if (const char* previous = ::getenv("TZ")) _previous = previous;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~TimeZone() {
    if (_previous) {
      ::setenv("TZ", _previous->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;

 private:
  std::optional<std::string> _previous;
};

// Collects warnings and errors written to the engine log while it lives.
class LogCapture {
 public:
  LogCapture() {
    // The sink holds this object's address, so the object must stay where it is; copying is
    // deleted below.
    _previous = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
      if (level != engine::LogLevel::Info) lines.emplace_back(text);
    });
  }
  ~LogCapture() { engine::Log::SetSink(_previous); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> lines;

 private:
  engine::Log::Sink _previous;
};

inline std::string ReadFile(const std::filesystem::path& file) {
  // A file that cannot be opened gives an empty string.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

inline void WriteFile(const std::filesystem::path& file, const std::string& content) {
  // The temporary stream closes at the end of the statement, so the content can be read back on
  // return.
  std::ofstream(file, std::ios::binary) << content;
}

inline std::vector<std::string> Lines(const std::string& content) {
  std::vector<std::string> lines;
  std::istringstream in(content);
  // A final line break adds no empty line: "a\nb\n" gives two lines.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace servicetest
