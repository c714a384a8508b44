#pragma once

// The C library's own account of local days in the zone it has taken up (TZ after tzset()),
// worked out from localtime_r and mktime by definition, to hold the calendar against.

#include <cstdint>
#include <vector>

namespace calendartest {

// Every instant in [from, to] at which the C library's offset from UTC changes, found from
// daily samples and halving down to the second.
std::vector<std::int64_t> clockChanges(std::int64_t from, std::int64_t to);

struct LocalDays {
  std::int64_t startOfDay;    // the earliest instant whose local date is that of the instant
  std::int64_t nextMidnight;  // the first instant after it at which the local date moves forward
};

// For `instant`, given the clock changes within three days of it.
LocalDays localDays(std::int64_t instant, const std::vector<std::int64_t>& changes);

}  // namespace calendartest
