#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace benchsupport {

// The tasks text of a day of `count` chores, every third one done. Beyond a typical day of 8,
// each title ends in `numbering` and its index, so that no two are alike; with `nonAscii` each
// also ends in " ü", which makes the app store the whole text as UTF-16.
std::string choresText(std::int64_t count, std::string_view numbering, bool nonAscii = false);

// Writes the app's snapshot of a Berlin day into `container` as a binary preferences file:
// `total` tasks, `done` of them done, the tasks text `tasks` and every label filled in.
void writeDaySnapshot(const std::filesystem::path& container, std::int64_t total, std::int64_t done,
                      const std::string& tasks);

}  // namespace benchsupport
