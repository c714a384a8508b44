#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace benchsupport {

struct FinishedProcess {
  bool succeeded = false;  // exited with status 0
  double seconds = 0;      // wall-clock time from start to exit
  double cpuSeconds = 0;   // user and system time of the process, less swayed by a busy machine
  long peakKiB = 0;        // peak resident set
};

// Runs the built extension with `arguments` on the group container `container`, with the
// bundled examples' clock and time zone added to this process's environment; its output goes
// nowhere. What a user pays for one request: start-up, fonts, drawing, encoding and writing.
FinishedProcess runExtension(const std::vector<std::string>& arguments,
                             const std::filesystem::path& container);

}  // namespace benchsupport
