/*
 * Starts the game as a child process and follows its progress through a pipe. The constructor
 * forks, with standard output going to the pipe and standard error to a temporary file. The
 * reading methods go through ReadSome, which splits the output into lines and collects the numbers
 * of finished stages. _pid is positive while the child has not been reaped; Kill and WaitForExit
 * reset it to -1, so later calls leave a reused process id alone.
 */
#include "LiveRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace integration {

using Clock = std::chrono::steady_clock;

LiveRun::LiveRun(const std::vector<std::string>& arguments, Limits limits) {
  std::vector<std::string> storage = {BRINDLE_EXECUTABLE};
  storage.insert(storage.end(), arguments.begin(), arguments.end());
  // argv points into the strings of storage, so storage must not change after this. It is built
  // before the fork, leaving the child little to do before execv.
  std::vector<char*> argv;
  for (std::string& argument : storage) argv.push_back(argument.data());
  argv.push_back(nullptr);
  // mkstemp replaces the XXXXXX in place, so this string holds the real file name afterwards.
  std::string errorPattern = "/tmp/brindle-run-err-XXXXXX";
  const int errorFd = ::mkstemp(errorPattern.data());
  if (errorFd < 0) throw std::runtime_error("mkstemp failed");
  _errorFile = errorPattern;
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
  _pid = ::fork();
  if (_pid < 0) throw std::runtime_error("fork failed");
  // The child does not return from this branch: execv replaces it, or _exit ends it with 127
  // without running the parent's destructors or flushing its copied buffers.
  if (_pid == 0) {
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    ::dup2(errorFd, STDERR_FILENO);
    const int quiet = ::open("/dev/null", O_RDWR);
    ::dup2(quiet, STDIN_FILENO);
    ::close(pipeEnds[0]);
    // The limit is set in the child, so the test process is unaffected, and it stays in force
    // across execv.
    if (limits.fileSizeBytes) {
      const rlimit limit{static_cast<rlim_t>(*limits.fileSizeBytes),
                         static_cast<rlim_t>(*limits.fileSizeBytes)};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(errorFd);
  ::close(pipeEnds[1]);
  // The parent's write end is closed by now; otherwise read would never report the end of the
  // output after the child exits.
  _out = pipeEnds[0];
}

LiveRun::~LiveRun() {
  Kill();
  ::close(_out);
  ::unlink(_errorFile.c_str());
}

bool LiveRun::ReadUntilStages(std::size_t count, std::chrono::milliseconds idleCeiling) {
  Clock::time_point end = Clock::now() + idleCeiling;
  while (_finishedStages.size() < count && Clock::now() < end) {
    const std::size_t before = _finishedStages.size();
    if (!ReadSome(end)) break;
    // Only a finished stage renews the deadline; other output does not. One read can bring several
    // stage lines, so more than `count` may be collected.
    if (_finishedStages.size() > before) end = Clock::now() + idleCeiling;
  }
  return _finishedStages.size() >= count;
}

void LiveRun::ReadFor(std::chrono::milliseconds duration) {
  const Clock::time_point end = Clock::now() + duration;
  while (Clock::now() < end && ReadSome(end)) {
  }
}

void LiveRun::Kill() {
  // Without this guard, kill with -1 would signal every process the user may signal.
  if (_pid <= 0) return;
  ::kill(_pid, SIGKILL);
  ::waitpid(_pid, nullptr, 0);
  _pid = -1;
}

void LiveRun::Signal(int signal) {
  if (_pid > 0) ::kill(_pid, signal);
}

std::optional<int> LiveRun::WaitForExit(std::chrono::milliseconds idleCeiling) {
  Clock::time_point end = Clock::now() + idleCeiling;
  // The output closes when the process ends; then it is reaped. Each line that comes is progress.
  for (std::size_t seen = _text.size(); Clock::now() < end && ReadSome(end);) {
    if (_text.size() > seen) end = Clock::now() + idleCeiling;
    seen = _text.size();
  }
  while (_pid > 0) {
    int status = 0;
    // WNOHANG keeps the wait from blocking past the deadline. The process is checked at least
    // once, even if reading used up the time.
    const pid_t done = ::waitpid(_pid, &status, WNOHANG);
    if (done == _pid) {
      _pid = -1;
      // A process ended by SIGKILL, signal 9, gives 137.
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    if (Clock::now() >= end) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  Kill();
  return std::nullopt;
}

std::string LiveRun::Errors() const {
  std::ifstream in(_errorFile);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Returns false when the output has ended or cannot be read, and true otherwise, also when time
// ran out with nothing to read. Callers therefore check the clock themselves.
bool LiveRun::ReadSome(Clock::time_point end) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
  pollfd ready{_out, POLLIN, 0};
  // A negative timeout would make poll wait forever, so time already past counts as 0.
  if (::poll(&ready, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) <= 0) return true;
  char buffer[4096];
  const ssize_t got = ::read(_out, buffer, sizeof buffer);
  if (got <= 0) return false;
  _pending.append(buffer, static_cast<std::size_t>(got));
  // A read may end in the middle of a line; the rest stays in _pending until its newline arrives.
  for (std::size_t newline; (newline = _pending.find('\n')) != std::string::npos;) {
    const std::string line = _pending.substr(0, newline);
    _pending.erase(0, newline + 1);
    _text += line + "\n";
    // A line starting "stage 7 (day 2) Curling: victory," adds 7. Defeats and skips count as
    // finished too.
    static const std::regex stageLine(R"(^stage (\d+) \(day \d+\) \S+: (victory|defeat|skipped),)");
    std::smatch match;
    if (std::regex_search(line, match, stageLine)) _finishedStages.push_back(std::stoi(match[1]));
  }
  return true;
}

}  // namespace integration
