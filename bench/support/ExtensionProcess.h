#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/ChildProcess.h"

namespace benchsupport {

// The bundled example with the most to draw, examples/in-progress-many.
std::filesystem::path busiestExample();

// Runs the built extension with `arguments` on the group container `container`, with the
// bundled examples' clock and time zone added to this process's environment; its output goes
// to `stdoutPath`, by default nowhere. What a user pays for one request: start-up, fonts,
// drawing, encoding and writing.
FinishedProcess runExtension(const std::vector<std::string>& arguments,
                             const std::filesystem::path& container,
                             const std::string& stdoutPath = "/dev/null");

}  // namespace benchsupport
