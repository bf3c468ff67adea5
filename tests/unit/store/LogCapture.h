#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

// Collects the warnings logged while it lives, and restores the previous sink afterwards.
class LogCapture {
 public:
  LogCapture()
      : _previous(engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
          if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
        })) {}
  ~LogCapture() { engine::Log::SetSink(std::move(_previous)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> warnings;

 private:
  engine::Log::Sink _previous;
};
