#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Time.h"
#include "engine/services/Analytics.h"

namespace engine::services {

// Analytics on the desktop: an append-only outbox with one JSON object per line, numbered by a
// "seq" that keeps rising across launches. Each line reaches the file with one write as it is logged.
class DesktopAnalytics : public Analytics {
 public:
  // Opens (or creates) the outbox; gameTime stamps each line. Throws platform::FileError when the
  // file is not a regular file or cannot be opened for appending.
  DesktopAnalytics(std::filesystem::path outbox, const Time& gameTime);
  ~DesktopAnalytics() override;
  DesktopAnalytics(const DesktopAnalytics&) = delete;
  DesktopAnalytics& operator=(const DesktopAnalytics&) = delete;

  // The seq the next line will carry.
  std::int64_t NextSequenceNumber() const { return _nextSeq; }

 protected:
  void Record(const AnalyticsEvent& event) override;

 private:
  void ScanExistingOutbox();
  // Writes bytes, retrying short writes; returns how many reached the file.
  std::size_t WriteAll(const std::string& bytes);

  std::filesystem::path _outbox;
  const Time& _gameTime;
  int _fd = -1;
  std::int64_t _nextSeq = 1;
  // The file does not end with a newline (a line cut short by a crash or a failed write).
  bool _needsLineBreak = false;
};

}  // namespace engine::services
