/*
 * Turns printf-style messages into single lines and passes each to a sink that a host can replace.
 * Chatter without a sink is dropped before it is formatted, while faults and output fall back to
 * the standard streams. One mutex guards the three sinks and stays locked while a sink runs, so a
 * sink must not log, report or set a sink itself.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

std::mutex sinkMutex;
LineSink logSink;
LineSink faultSink;
LineSink outputSink;

void writeToStandardError(std::string_view line) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

// A fault may quote a damaged file, whose bytes must neither break the line nor steer a terminal.
void writeFault(std::string_view text) {
  std::string line(text);
  // The byte is taken as unsigned, since a signed char would make the bytes of UTF-8 letters
  // negative and so replace them too.
  std::ranges::replace_if(
      line, [](unsigned char byte) { return byte < ' '; }, '?');
  (faultSink ? faultSink : writeToStandardError)(line);
}

[[gnu::format(printf, 2, 0)]] void emit(const LineSink& sink, const char* format, std::va_list arguments) {
  std::array<char, 2048> line{};
  // The length is that of the whole message, even if it was cut, and negative on failure. So 3000
  // becomes 2047, which leaves out the terminator, and -1 becomes an empty line.
  const int length = std::vsnprintf(line.data(), line.size(), format, arguments);
  sink({line.data(), std::min<std::size_t>(std::max(length, 0), line.size() - 1)});
}

}  // namespace

void log(const char* format, ...) {
  const std::lock_guard lock(sinkMutex);
  if (!logSink) return;
  std::va_list arguments;
  va_start(arguments, format);
  emit(logSink, format, arguments);
  va_end(arguments);
}

void reportFault(const char* format, ...) {
  const std::lock_guard lock(sinkMutex);
  std::va_list arguments;
  va_start(arguments, format);
  emit(writeFault, format, arguments);
  va_end(arguments);
}

void writeOutput(std::string_view text) {
  const std::string line = escapedLine(text);
  const std::lock_guard lock(sinkMutex);
  if (outputSink) {
    outputSink(line);
  } else {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  }
}

void setLogSink(LineSink sink) {
  const std::lock_guard lock(sinkMutex);
  logSink = std::move(sink);
}

void setFaultSink(LineSink sink) {
  const std::lock_guard lock(sinkMutex);
  faultSink = std::move(sink);
}

void setOutputSink(LineSink sink) {
  const std::lock_guard lock(sinkMutex);
  outputSink = std::move(sink);
}

void writeToStandardOutput(std::string_view line) {
  std::printf("%s\n", escapedLine(line).c_str());
  std::fflush(stdout);
}

}  // namespace engine
