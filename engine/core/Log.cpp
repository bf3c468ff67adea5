/*
 * Sends log lines through one replaceable function, held in a static that starts as the stderr
 * writer.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace engine {

namespace {

void WriteToStderr(LogLevel level, std::string_view text) {
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  // A string_view need not end in a null, so the length is passed as the precision.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

Log::Sink& CurrentSink() {
  static Log::Sink sink = WriteToStderr;
  return sink;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  CurrentSink()(level, text);
}

Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  // Calling an empty std::function would throw, so the sink is never left empty.
  CurrentSink() = sink ? std::move(sink) : Sink(WriteToStderr);
  return previous;
}

}  // namespace engine
