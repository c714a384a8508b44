#include "support/ChildProcess.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

extern char** environ;

namespace benchsupport {

// Started by fork, not posix_spawn: posix_spawn's child shares our memory until its exec, and
// the kernel then charges it our own peak resident set as its own (200 MB touched and freed
// here before starting /bin/true made that a 200 MB peak for /bin/true). A forked child starts
// from a copy of what we hold at the moment, a few MiB, so the figure is close to its own.
FinishedProcess runProcess(const std::vector<std::string>& arguments,
                           const std::vector<std::string>& extraEnvironment,
                           const std::string& stdoutPath) {
  std::vector<std::string> command = arguments, environment = extraEnvironment;
  for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);
  std::vector<char*> argv, envp;
  for (std::string& argument : command) argv.push_back(argument.data());
  for (std::string& variable : environment) envp.push_back(variable.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);

  FinishedProcess finished;
  if (command.empty()) return finished;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    // Only async-signal-safe calls between fork and exec.
    const int output = open(stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (output < 0 || dup2(output, STDOUT_FILENO) < 0) _exit(127);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  int status = -1;
  rusage usage{};
  if (pid > 0 && wait4(pid, &status, 0, &usage) == pid) {
    finished.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    finished.peakKiB = usage.ru_maxrss;
    finished.cpuSeconds =
        static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    finished.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return finished;
}

}  // namespace benchsupport
