#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/Scratch.h"

namespace support {

/// A running program whose output is kept. It starts in an empty folder and never outlives its test.
class Process {
 public:
  /// `command` is as for env(1): changes to the environment, then the program and its arguments.
  explicit Process(std::vector<std::string> command);
  ~Process();

  std::string output() const { return folder_.read("output"); }
  std::string errors() const { return folder_.read("errors"); }

  /// Whether `text` has been printed since the text that was last found. Does not wait.
  bool printed(const std::string& text);

  /// Waits for the program's end. Gives its exit code, or 128 plus the signal that ended it.
  int wait();

  /// Sends `signal`, then waits.
  int stop(int signal);

 private:
  ScratchFolder folder_;
  pid_t id_ = 0;
  std::optional<int> exitCode_;
  std::size_t outputSeen_ = 0;
};

}  // namespace support
