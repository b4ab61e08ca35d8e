/*
 * Starts a program through env in a scratch folder with its output sent to files there, and later
 * finds text in that output or collects the exit code. The end is collected once and remembered,
 * because a process can be waited for only once.
 */
#include "tests/desktop/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <system_error>

namespace support {
namespace {

bool redirect(int stream, const char* file) {
  // If open fails, dup2 gets -1 and fails too. The copy that dup2 makes stays open in the new
  // program, while the original closes.
  return dup2(open(file, O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR), stream) == stream;
}

}  // namespace

Process::Process(std::vector<std::string> command) {
  command.insert(command.begin(), "env");
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  id_ = fork();
  if (id_ < 0) throw std::system_error(errno, std::generic_category(), "Cannot start a program");
  if (id_ > 0) return;

  // Ends the child if the test dies without running the destructor.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (chdir(folder_.path().c_str()) == 0 && redirect(STDOUT_FILENO, "output") &&
      redirect(STDERR_FILENO, "errors")) {
    execvp(arguments.front(), arguments.data());
  }
  // Leaves without the exit handlers and buffered output inherited from the test.
  _exit(127);
}

Process::~Process() { stop(SIGTERM); }

bool Process::printed(const std::string& text) {
  const std::size_t found = output().find(text, outputSeen_);
  if (found == std::string::npos) return false;
  outputSeen_ = found + text.size();
  return true;
}

int Process::wait() {
  if (!exitCode_) {
    int status = 0;
    waitpid(id_, &status, 0);
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return *exitCode_;
}

int Process::stop(int signal) {
  // Once waited for, the id may belong to another process.
  if (!exitCode_) kill(id_, signal);
  return wait();
}

}  // namespace support
