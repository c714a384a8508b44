#include "support/ExtensionProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

extern char** environ;

namespace benchsupport {

FinishedProcess runExtension(const std::vector<std::string>& arguments,
                             const std::filesystem::path& container) {
  std::vector<std::string> environment = {"PALLOWYN_GROUP_CONTAINER=" + container.string(),
                                          "PALLOWYN_NOW=2026-12-31T09:30:00Z", "TZ=Europe/Berlin"};
  for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);
  std::vector<std::string> command = {PALLOWYN_EXECUTABLE};
  command.insert(command.end(), arguments.begin(), arguments.end());

  std::vector<char*> argv, envp;
  for (std::string& argument : command) argv.push_back(argument.data());
  for (std::string& variable : environment) envp.push_back(variable.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  FinishedProcess finished;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
    int status = -1;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) == pid) {
      finished.seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      finished.peakKiB = usage.ru_maxrss;
      finished.cpuSeconds =
          static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
          static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
      finished.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  return finished;
}

}  // namespace benchsupport
