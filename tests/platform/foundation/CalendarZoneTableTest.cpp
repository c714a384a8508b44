// Every zone of the system's time-zone database, held against the C library's own account of
// its days (localtime_r and mktime under the same TZ) at instants from 1970 to 2037 around each
// clock change near midnight and spread over the years between.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "CLibraryDays.h"
#include "foundation/Calendar.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryDirectory.h"

namespace {

using foundation::Calendar;
using foundation::Date;

constexpr std::int64_t kDay = 86'400;
constexpr std::int64_t kFirst = 0;                    // 1970-01-01
constexpr std::int64_t kLast = 2'147'483'647 - kDay;  // 2038-01-18
const std::filesystem::path kDatabase = "/usr/share/zoneinfo";

bool isZoneFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  char magic[4] = {};
  return file.read(magic, 4) && std::string(magic, 4) == "TZif";
}

// Every name of a zone file, the links among them, as TZ takes it (folders that are links,
// which repeat the tree under another name, are not walked).
std::vector<std::string> zoneNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kDatabase)) {
    if (entry.is_regular_file() && isZoneFile(entry.path())) {
      names.push_back(entry.path().lexically_relative(kDatabase).string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::int64_t wallSecondOfDay(std::int64_t instant) {
  const std::time_t time = instant;
  std::tm fields{};
  localtime_r(&time, &fields);
  return fields.tm_hour * 3600 + fields.tm_min * 60 + fields.tm_sec;
}

bool nearMidnight(std::int64_t secondOfDay) {
  return secondOfDay <= 3 * 3600 || secondOfDay >= 21 * 3600;
}

// Around every clock change: its edges; around one near midnight also the midnights of both
// offsets on the days about it. And a spread over the years whatever the changes.
std::vector<std::int64_t> samples(const std::vector<std::int64_t>& changes) {
  std::vector<std::int64_t> instants;
  for (const std::int64_t change : changes) {
    instants.insert(instants.end(), {change - 1, change});
    if (!nearMidnight(wallSecondOfDay(change - 1)) && !nearMidnight(wallSecondOfDay(change))) {
      continue;
    }
    instants.push_back(change + 1);
    for (const std::int64_t at : {change - 1, change}) {
      const std::int64_t wallStartOfDay = at - wallSecondOfDay(at);
      for (const std::int64_t day : {-kDay, std::int64_t{0}, kDay}) {
        instants.insert(instants.end(), {wallStartOfDay + day - 1, wallStartOfDay + day});
      }
    }
  }
  for (std::int64_t at = kFirst + 43'210; at < kLast; at += 97 * kDay) instants.push_back(at);
  std::erase_if(instants, [](std::int64_t at) { return at < kFirst || at > kLast; });
  return instants;
}

// One zone's instants: a line "checked N", then one line for each that differs.
void checkZone(const std::string& name, std::ostream& out) {
  const testsupport::ScopedEnvironment tz("TZ", name);
  const Calendar calendar = Calendar::current();
  const std::vector<std::int64_t> changes =
      calendartest::clockChanges(kFirst - 4 * kDay, kLast + 4 * kDay);
  const std::vector<std::int64_t> instants = samples(changes);
  out << "checked " << instants.size() << "\n";
  for (const std::int64_t at : instants) {
    const calendartest::LocalDays expected = calendartest::localDays(at, changes);
    const Date moment{static_cast<double>(at)};
    const double start = calendar.startOfDay(moment).timeIntervalSince1970;
    const auto next = calendar.nextDate(
        moment, {.hour = 0, .minute = 0, .second = 0}, foundation::MatchingPolicy::nextTime,
        foundation::RepeatedTimePolicy::first, foundation::SearchDirection::forward);
    if (start == double(expected.startOfDay) && next &&
        next->timeIntervalSince1970 == double(expected.nextMidnight)) {
      continue;
    }
    out << name << " at " << foundation::iso8601(moment) << ": start of day "
        << foundation::iso8601(Date{start}) << ", C library "
        << foundation::iso8601(Date{double(expected.startOfDay)}) << "; next midnight "
        << (next ? foundation::iso8601(*next) : "none") << ", C library "
        << foundation::iso8601(Date{double(expected.nextMidnight)}) << "\n";
  }
}

// Each zone in a child process of its own, a few at a time: the C library keeps every zone
// abbreviation that it has read in one list, which it walks at each conversion, so one process
// going through every zone would slow down zone by zone.
TEST(CalendarZoneTable, everyZoneOfTheDatabaseAgreesWithTheCLibrary) {
  const std::vector<std::string> names = zoneNames();
  ASSERT_GT(names.size(), 500u) << "the system's time-zone database (tzdata) is missing";
  const testsupport::TemporaryDirectory reports;
  constexpr std::size_t kAtOnce = 4;
  std::size_t running = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (running == kAtOnce) {
      int status = 0;
      ASSERT_GT(::wait(&status), 0);
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
      --running;
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::ofstream out(reports.path() / std::to_string(i));
      checkZone(names[i], out);
      out.close();
      std::_Exit(out ? 0 : 1);
    }
    ++running;
  }
  for (; running > 0; --running) {
    int status = 0;
    ASSERT_GT(::wait(&status), 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

  std::size_t checked = 0;
  std::vector<std::string> problems;
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::ifstream in(reports.path() / std::to_string(i));
    std::string line;
    ASSERT_TRUE(std::getline(in, line) && line.starts_with("checked ")) << names[i];
    checked += std::stoul(line.substr(8));
    while (std::getline(in, line)) problems.push_back(line);
  }
  for (std::size_t i = 0; i < std::min<std::size_t>(problems.size(), 20); ++i) {
    ADD_FAILURE() << problems[i];
  }
  EXPECT_TRUE(problems.empty()) << problems.size() << " of " << checked << " instants differ";
  EXPECT_GT(checked, 100 * names.size());
  RecordProperty("zones", int(names.size()));
  RecordProperty("instants", int(checked));
}

}  // namespace
