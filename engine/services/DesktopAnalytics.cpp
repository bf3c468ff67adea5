#include "engine/services/DesktopAnalytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/RegularFile.h"
#include "engine/services/AnalyticsEventJson.h"

namespace engine::services {

namespace {

// The seq of a complete, well-formed outbox line; nothing for a damaged one.
std::optional<std::int64_t> SequenceOf(std::string_view line) {
  const auto parsed = nlohmann::json::parse(line, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
  const auto seq = parsed.find("seq");
  if (seq == parsed.end() || !seq->is_number_integer()) return std::nullopt;
  return seq->get<std::int64_t>();
}

}  // namespace

DesktopAnalytics::DesktopAnalytics(std::filesystem::path outbox, const Time& gameTime)
    : _outbox(std::move(outbox)), _gameTime(gameTime) {
  _fd = platform::OpenRegularFile(_outbox, O_RDWR | O_APPEND | O_CREAT);
  ScanExistingOutbox();
}

DesktopAnalytics::~DesktopAnalytics() {
  if (_fd >= 0) ::close(_fd);
}

// Numbering continues after the last well-formed line. A damaged tail (a line cut short) is left in
// place as evidence and skipped; the next line starts on a fresh line so it cannot join it.
void DesktopAnalytics::ScanExistingOutbox() {
  std::string content;
  char buffer[65536];
  for (ssize_t got; (got = ::pread(_fd, buffer, sizeof buffer, static_cast<off_t>(content.size()))) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw platform::FileError(_outbox, std::string("cannot be read: ") + std::strerror(errno));
    content.append(buffer, static_cast<std::size_t>(got));
  }
  _needsLineBreak = !content.empty() && content.back() != '\n';
  std::size_t end = content.size();
  while (end > 0) {
    const std::size_t start = content.rfind('\n', end - 1);
    const std::size_t lineStart = start == std::string::npos ? 0 : start + 1;
    if (const auto seq = SequenceOf(std::string_view(content).substr(lineStart, end - lineStart))) {
      _nextSeq = *seq + 1;
      return;
    }
    if (start == std::string::npos) return;
    end = start;
  }
}

void DesktopAnalytics::Record(const AnalyticsEvent& event) {
  nlohmann::ordered_json line;
  line["seq"] = _nextSeq;
  // Milliseconds are plenty and keep the lines short.
  line["gameTime"] = std::round(_gameTime.timeAsDouble() * 1000.0) / 1000.0;
  AppendEventFields(line, event);
  std::string bytes = _needsLineBreak ? "\n" : "";
  bytes += line.dump();
  bytes += '\n';
  const std::size_t written = WriteAll(bytes);
  if (written == bytes.size()) {
    _needsLineBreak = false;
    ++_nextSeq;
  } else {
    // A partial write leaves a fragment; the next line starts afresh after it.
    if (written > 0) _needsLineBreak = true;
    Log::Error(fmt::format("analytics: cannot append to {}: {}", _outbox.string(), std::strerror(errno)));
  }
}

std::size_t DesktopAnalytics::WriteAll(const std::string& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t result = ::write(_fd, bytes.data() + written, bytes.size() - written);
    if (result < 0) {
      if (errno == EINTR) continue;
      break;
    }
    written += static_cast<std::size_t>(result);
  }
  return written;
}

}  // namespace engine::services
