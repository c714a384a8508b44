#pragma once

#include <string>
#include <vector>

namespace benchsupport {

struct FinishedProcess {
  bool succeeded = false;  // exited with status 0
  double seconds = 0;      // wall-clock time from start to exit
  double cpuSeconds = 0;   // user and system time of the process, less swayed by a busy machine
  long peakKiB = 0;        // peak resident set
};

// Starts `arguments` (the program's path first) with `extraEnvironment` ahead of this
// process's own environment, its standard output written to `stdoutPath` (created or
// truncated), and waits for it to end.
FinishedProcess runProcess(const std::vector<std::string>& arguments,
                           const std::vector<std::string>& extraEnvironment,
                           const std::string& stdoutPath);

}  // namespace benchsupport
