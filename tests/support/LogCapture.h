#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

// Collects what the engine log receives while it lives, then puts the previous sink back.
class LogCapture {
 public:
  struct Entry {
    engine::LogLevel level;
    std::string text;
  };

  LogCapture()
      : _previous(engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
          entries.push_back({level, std::string(text)});
        })) {}
  ~LogCapture() { engine::Log::SetSink(std::move(_previous)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // The texts logged at one level, in order.
  std::vector<std::string> Texts(engine::LogLevel level) const {
    std::vector<std::string> texts;
    for (const Entry& entry : entries) {
      if (entry.level == level) texts.push_back(entry.text);
    }
    return texts;
  }

  std::vector<Entry> entries;

 private:
  engine::Log::Sink _previous;
};

}  // namespace testsupport
