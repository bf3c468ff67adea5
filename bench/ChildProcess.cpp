/*
 * Starts a program with its output on a pipe, hands that output over line by line and reports exit
 * code and memory use. ReadLine gathers bytes in _pending until a line is complete; Wait discards
 * the rest and reaps the child.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
  std::vector<std::string> storage = {program.string()};
  storage.insert(storage.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // argv points into the strings of storage, so storage must be complete before this loop and
  // unchanged until exec.
  for (std::string& argument : storage) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
  _pid = ::fork();
  if (_pid < 0) throw std::runtime_error("fork failed");
  if (_pid == 0) {
    // The child reads an empty input and its error output is dropped. If exec fails it exits with
    // 127, which Wait returns.
    const int quiet = ::open("/dev/null", O_RDWR);
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    ::dup2(quiet, STDIN_FILENO);
    ::dup2(quiet, STDERR_FILENO);
    ::close(pipeEnds[0]);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  _out = pipeEnds[0];
}

ChildProcess::~ChildProcess() {
  // Wait sets _pid to -1, so a child already reaped is not signalled.
  if (_pid > 0) {
    ::kill(_pid, SIGKILL);
    ::waitpid(_pid, nullptr, 0);
  }
  ::close(_out);
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds timeout) {
  using Clock = std::chrono::steady_clock;
  // One deadline for the whole call, however many reads a line takes.
  const Clock::time_point end = Clock::now() + timeout;
  while (true) {
    const std::size_t newline = _pending.find('\n');
    if (newline != std::string::npos) {
      std::string line = _pending.substr(0, newline);
      _pending.erase(0, newline + 1);
      return line;
    }
    if (_ended) return std::nullopt;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    pollfd ready{_out, POLLIN, 0};
    if (left <= 0 || ::poll(&ready, 1, static_cast<int>(left)) <= 0) return std::nullopt;
    char buffer[4096];
    const ssize_t got = ::read(_out, buffer, sizeof buffer);
    if (got <= 0) {
      _ended = true;
    } else {
      _pending.append(buffer, static_cast<std::size_t>(got));
    }
  }
}

long ChildProcess::ResidentKiB() const {
  if (_pid <= 0) return 0;
  std::ifstream status("/proc/" + std::to_string(_pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    // stol skips the padding and stops at the unit: "VmRSS:   5124 kB" gives 5124.
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  }
  return 0;
}

int ChildProcess::Wait() {
  char buffer[4096];
  // Drained first, because a child blocked on a full pipe would never exit.
  while (!_ended) {
    if (::read(_out, buffer, sizeof buffer) <= 0) _ended = true;
  }
  int status = 0;
  rusage usage{};
  ::wait4(_pid, &status, 0, &usage);
  _pid = -1;
  _peakKiB = usage.ru_maxrss;
  // A child killed by signal 9 gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::filesystem::path GameExecutable() {
  if (const char* configured = std::getenv("BRINDLE_MART")) return configured;
  std::error_code error;
  const std::filesystem::path bench = std::filesystem::canonical("/proc/self/exe", error);
  // build/bench/program leads to build/brindle-mart.
  return bench.parent_path().parent_path() / "brindle-mart";
}
