/*
 * Turns single readings of localtime_r into UTC offsets, and those into clock changes and day
 * boundaries. clockChanges compares offsets a day apart and halves the spans whose ends differ;
 * localDays takes that list, gathers candidate instants around one moment and keeps those whose
 * local dates fit. Instants are whole seconds since 1970, and the C library's zone has to stay the
 * same from one call to the other.
 */
#include "CLibraryDays.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>
#include <set>

namespace calendartest {
namespace {

constexpr std::int64_t kDay = 86'400;
// Limits both the changes that localDays uses and the candidates it accepts, so the caller's list
// has to cover this span on either side.
constexpr std::int64_t kReach = 3 * kDay;

// Days since 1970-01-01, negative before it, with no zone involved: 1970-01-02 gives 1.
std::int64_t dayNumber(int year, int month, int day) {
  using namespace std::chrono;
  return sys_days(std::chrono::year{year} / std::chrono::month(unsigned(month)) /
                  std::chrono::day(unsigned(day)))
      .time_since_epoch()
      .count();
}

std::tm fieldsAt(std::int64_t instant) {
  const std::time_t time = instant;
  std::tm fields{};
  localtime_r(&time, &fields);
  return fields;
}

std::int64_t localDate(std::int64_t instant) {
  const std::tm fields = fieldsAt(instant);
  return dayNumber(fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday);
}

// Reads the local clock as though it were UTC and subtracts the true instant, so zones east of
// Greenwich come out positive: 14:00 on the clock at 12:00 UTC gives 7200.
std::int64_t offsetAt(std::int64_t instant) {
  const std::tm fields = fieldsAt(instant);
  return dayNumber(fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday) * kDay +
         fields.tm_hour * 3600 + fields.tm_min * 60 + fields.tm_sec - instant;
}

// Expects from < to and each offset to be the one in force at its end. The earlier half is
// searched first, so changes are appended in ascending order, which the binary searches in
// localDays rely on.
void addChanges(std::int64_t from, std::int64_t fromOffset, std::int64_t to, std::int64_t toOffset,
                std::vector<std::int64_t>& changes) {
  if (fromOffset == toOffset) return;
  if (to - from == 1) {
    // With the ends one second apart, `to` is the first second on the new offset.
    changes.push_back(to);
    return;
  }
  const std::int64_t middle = from + (to - from) / 2;
  const std::int64_t middleOffset = offsetAt(middle);
  addChanges(from, fromOffset, middle, middleOffset, changes);
  addChanges(middle, middleOffset, to, toOffset, changes);
}

// What mktime makes of 00:00:00 of local day `day`, leaving daylight-saving time to it (asked
// for a flag that the zone no longer uses, it searches for years).
void addMktimeMidnight(std::int64_t day, std::set<std::int64_t>& candidates) {
  using namespace std::chrono;
  const year_month_day date{sys_days{days{day}}};
  std::tm fields{};
  fields.tm_year = int(date.year()) - 1900;
  fields.tm_mon = int(unsigned(date.month())) - 1;
  fields.tm_mday = int(unsigned(date.day()));
  fields.tm_isdst = -1;
  const std::time_t made = std::mktime(&fields);
  // -1 is how mktime reports failure. What is kept need not be a midnight, as the clock may skip
  // it; localDays checks its date.
  if (made != std::time_t(-1)) candidates.insert(made);
}

}  // namespace

std::vector<std::int64_t> clockChanges(std::int64_t from, std::int64_t to) {
  std::vector<std::int64_t> changes;
  std::int64_t offset = offsetAt(from);
  // The last step is cut short at `to`, and each offset read at the end of a step is carried over
  // as the start of the next.
  for (std::int64_t sample = from; sample < to;) {
    const std::int64_t next = std::min(sample + kDay, to);
    const std::int64_t nextOffset = offsetAt(next);
    addChanges(sample, offset, next, nextOffset, changes);
    sample = next;
    offset = nextOffset;
  }
  return changes;
}

// Both answers are either a clock change or a midnight on the clock of an offset in force
// nearby, so they are looked for among those candidates (and mktime's midnights), each judged
// only by the date that localtime_r gives.
LocalDays localDays(std::int64_t instant, const std::vector<std::int64_t>& changes) {
  const std::int64_t today = localDate(instant);
  const auto first = std::lower_bound(changes.begin(), changes.end(), instant - kReach);
  const auto last = std::upper_bound(changes.begin(), changes.end(), instant + kReach);

  // The offset at the window's start, plus the one after each change, gives all offsets in force
  // in the window.
  std::set<std::int64_t> offsets{offsetAt(instant - kReach)};
  std::set<std::int64_t> candidates;
  for (auto change = first; change != last; ++change) {
    candidates.insert(*change);
    offsets.insert(offsetAt(*change));
  }
  for (std::int64_t day = today - 1; day <= today + 2; ++day) {
    // Midnight of a local day is its day number in seconds less the offset: day 1 at offset 3600
    // is 82,800, or 23:00 UTC the day before. Wrong pairings do no harm, as the dates are checked
    // below.
    for (const std::int64_t offset : offsets) candidates.insert(day * kDay - offset);
  }
  for (std::int64_t day = today; day <= today + 1; ++day) addMktimeMidnight(day, candidates);

  // The maximum stands for "not found" and lets std::min take the first match.
  LocalDays found{std::numeric_limits<std::int64_t>::max(),
                  std::numeric_limits<std::int64_t>::max()};
  for (const std::int64_t candidate : candidates) {
    if (candidate < instant - kReach || candidate > instant + kReach) continue;
    if (candidate <= instant && localDate(candidate) == today) {
      found.startOfDay = std::min(found.startOfDay, candidate);
    }
    // Comparing with the second before catches a day that starts at 01:00 because midnight was
    // skipped, and a midnight that comes again after the clock fell back to the day before. A step
    // back in date does not count.
    if (candidate > instant && localDate(candidate) > localDate(candidate - 1)) {
      found.nextMidnight = std::min(found.nextMidnight, candidate);
    }
  }
  return found;
}

}  // namespace calendartest
