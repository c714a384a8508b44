#include "foundation/detail/Zone.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace foundation::detail {
namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr std::int64_t kSecondsPerHour = 3'600;
// Wall clocks run at most a little over a day from UTC (POSIX rule strings allow 24:59:59).
constexpr std::int64_t kLargestOffset = 26 * kSecondsPerHour;
// Offsets are sampled this far apart and every change between two samples is found to the
// second. Two clock changes that undo each other within this span would go unseen; since 1970
// no period between two changes of the database is shorter than six days.
constexpr std::int64_t kSampleSpacing = 12 * kSecondsPerHour;

std::int64_t floorDivide(std::int64_t value, std::int64_t divisor) {
  const std::int64_t quotient = value / divisor;
  return quotient * divisor > value ? quotient - 1 : quotient;
}

// The file the C library reads for TZ, mirroring its lookup: /etc/localtime when TZ is unset,
// "" as "Universal", a leading ':' dropped, an absolute path as it stands, any other text as a
// name inside TZDIR (or the system's database). Empty when no file is read.
std::string zoneFileFor(const char* tz) {
  if (!tz) return "/etc/localtime";
  std::string_view name = *tz ? tz : "Universal";
  if (name.front() == ':') name.remove_prefix(1);
  if (name.empty()) return {};
  if (name.front() == '/') return std::string(name);
  const char* folder = std::getenv("TZDIR");
  if (!folder || !*folder) folder = "/usr/share/zoneinfo";
  return std::string(folder) + "/" + std::string(name);
}

// A missing file is fine: the C library then reads TZ as a POSIX rule string, or as UTC.
bool namesSpecialFile(const char* tz) {
  const std::string file = zoneFileFor(tz);
  struct stat status {};
  return !file.empty() && ::stat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

// The wall clock's offset from UTC, in seconds, from `from` on until the next span.
struct Span {
  std::int64_t from;
  std::int64_t offset;
};

// Between two instants whose offsets differ, halves the interval down to the second.
template <typename OffsetAt>
void addChanges(const OffsetAt& offsetAt, std::int64_t from, std::int64_t fromOffset,
                std::int64_t to, std::int64_t toOffset, std::vector<Span>& spans) {
  if (fromOffset == toOffset) return;
  if (to - from == 1) {
    spans.push_back({to, toOffset});
    return;
  }
  const std::int64_t middle = from + (to - from) / 2;
  const std::int64_t middleOffset = offsetAt(middle);
  addChanges(offsetAt, from, fromOffset, middle, middleOffset, spans);
  addChanges(offsetAt, middle, middleOffset, to, toOffset, spans);
}

// The spans of constant offset that cover [from, to], in order.
template <typename OffsetAt>
std::vector<Span> spansOver(const OffsetAt& offsetAt, std::int64_t from, std::int64_t to) {
  std::vector<Span> spans{{from, offsetAt(from)}};
  std::int64_t sample = from;
  std::int64_t offset = spans.front().offset;
  while (sample < to) {
    const std::int64_t next = std::min(sample + kSampleSpacing, to);
    const std::int64_t nextOffset = offsetAt(next);
    addChanges(offsetAt, sample, offset, next, nextOffset, spans);
    sample = next;
    offset = nextOffset;
  }
  return spans;
}

}  // namespace

Zone Zone::current() {
  // The C library keeps one zone for the whole process and reads TZ's file only when TZ's text
  // differs from the one it last took up. The text last checked is kept beside that zone, so
  // that a request pays for the check (a file-system call) only after TZ changed.
  static std::mutex lock;
  static std::optional<std::string> checkedTz;
  static bool checkedTzFollowed = false;

  const char* tz = std::getenv("TZ");
  const std::lock_guard<std::mutex> held(lock);
  if (checkedTz.has_value() != (tz != nullptr) || (tz && *checkedTz != tz)) {
    checkedTzFollowed = !namesSpecialFile(tz);
    checkedTz = tz ? std::optional<std::string>(tz) : std::nullopt;
  }
  // Takes up TZ as it is now, also when other code had the C library take up another TZ since;
  // localtime_r then works with these rules.
  if (checkedTzFollowed) tzset();
  return Zone(checkedTzFollowed);
}

std::int64_t Zone::wallClockAt(std::int64_t instant) const {
  if (!followsCLibrary_) return instant;
  const std::time_t time = instant;
  std::tm fields{};
  if (!localtime_r(&time, &fields)) return instant;
  // From the date and time fields rather than the reported offset, so that zones counting leap
  // seconds read as their clocks do.
  using namespace std::chrono;
  const auto date = year{fields.tm_year + 1900} / month(unsigned(fields.tm_mon + 1)) /
                    day(unsigned(fields.tm_mday));
  return std::int64_t{sys_days(date).time_since_epoch().count()} * kSecondsPerDay +
         fields.tm_hour * kSecondsPerHour + fields.tm_min * 60 + std::min(fields.tm_sec, 59);
}

std::int64_t Zone::startOfDayHolding(std::int64_t instant) const {
  const std::int64_t midnight = floorDivide(wallClockAt(instant), kSecondsPerDay) * kSecondsPerDay;
  const auto offsetAt = [this](std::int64_t at) { return wallClockAt(at) - at; };
  const std::vector<Span> spans = spansOver(offsetAt, midnight - kLargestOffset, instant);
  // The first span in which the clock shows the day gives its first moment.
  for (std::size_t i = 0; i < spans.size(); ++i) {
    const std::int64_t end = i + 1 < spans.size() ? spans[i + 1].from : instant + 1;
    const std::int64_t first = std::max(spans[i].from, midnight - spans[i].offset);
    const std::int64_t last = std::min(end, midnight + kSecondsPerDay - spans[i].offset);
    if (first < last) return first;
  }
  return instant;
}

std::optional<std::int64_t> Zone::nextDayStartAfter(std::int64_t instant) const {
  const std::int64_t searchEnd = instant + 2 * kSecondsPerDay;
  const auto offsetAt = [this](std::int64_t at) { return wallClockAt(at) - at; };
  const std::vector<Span> spans = spansOver(offsetAt, instant, searchEnd);
  for (std::size_t i = 0; i < spans.size(); ++i) {
    const Span& span = spans[i];
    // A clock change that moves the date forward, as one skipping midnight does.
    if (i > 0 && floorDivide(span.from + span.offset, kSecondsPerDay) >
                     floorDivide(span.from - 1 + spans[i - 1].offset, kSecondsPerDay)) {
      return span.from;
    }
    // Else the first midnight the clock runs through within the span.
    const std::int64_t end = i + 1 < spans.size() ? spans[i + 1].from : searchEnd;
    const std::int64_t after = std::max(span.from, instant);
    const std::int64_t midnight =
        (floorDivide(after + span.offset, kSecondsPerDay) + 1) * kSecondsPerDay - span.offset;
    if (midnight < end) return midnight;
  }
  return std::nullopt;
}

}  // namespace foundation::detail
