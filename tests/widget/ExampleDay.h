#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/RunProgram.h"

namespace widgettest {

// Runs the built extension (PALLOWYN_EXECUTABLE, which the suites that run it are given) on the
// container, at the moment the bundled examples describe: 09:30 UTC on 31 December 2026, in
// Berlin.
inline testsupport::ProgramResult runOnExampleDay(const std::filesystem::path& container,
                                                  const std::vector<std::string>& arguments) {
  return testsupport::runProgram(PALLOWYN_EXECUTABLE, arguments,
                                 {{"PALLOWYN_GROUP_CONTAINER", container.string()},
                                  {"PALLOWYN_NOW", "2026-12-31T09:30:00Z"},
                                  {"TZ", "Europe/Berlin"}});
}

}  // namespace widgettest
