// Diagnostics. Any thread may write them.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

using LineSink = std::function<void(std::string_view line)>;

/// Writes a line of chatter to the log, which is dropped unless a host listens.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

/// Reports something that went wrong and that the user should hear of, in one line.
[[gnu::format(printf, 1, 2)]] void reportFault(const char* format, ...);

/// Prints a line for the user to read, such as what a server answered. It is made one line that cannot steer
/// a terminal: control characters and stray bytes are escaped.
void writeOutput(std::string_view text);

/// Sends the log to `sink`. An empty sink drops it.
void setLogSink(LineSink sink);

/// Sends faults to `sink`. An empty sink sends them to standard error.
void setFaultSink(LineSink sink);

/// Sends output to `sink`, as escaped lines. An empty sink prints them to standard output.
void setOutputSink(LineSink sink);

/// A sink that prints each line as it comes, escaped as output is.
void writeToStandardOutput(std::string_view line);

}  // namespace engine
