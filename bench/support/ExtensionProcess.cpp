/*
 * Locates the example data and runs the built extension through runProcess under a fixed clock, so
 * that runs do not depend on today's date.
 */
#include "support/ExtensionProcess.h"

namespace benchsupport {

std::filesystem::path busiestExample() {
  return std::filesystem::path(PALLOWYN_SOURCE_DIR) / "examples" / "in-progress-many";
}

FinishedProcess runExtension(const std::vector<std::string>& arguments,
                             const std::filesystem::path& container,
                             const std::string& stdoutPath) {
  std::vector<std::string> command = {PALLOWYN_EXECUTABLE};
  command.insert(command.end(), arguments.begin(), arguments.end());
  // These go ahead of the inherited variables, so a lookup taking the first match finds them.
  return runProcess(command,
                    {"PALLOWYN_GROUP_CONTAINER=" + container.string(),
                     "PALLOWYN_NOW=2026-12-31T09:30:00Z", "TZ=Europe/Berlin"},
                    stdoutPath);
}

}  // namespace benchsupport
