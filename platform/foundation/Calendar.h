#pragma once

#include <optional>

#include "Date.h"
#include "detail/Zone.h"

namespace foundation {

// Absent components leave that part of the date unconstrained.
struct DateComponents {
  std::optional<int> hour;
  std::optional<int> minute;
  std::optional<int> second;
};

enum class MatchingPolicy { nextTime, strict };
enum class RepeatedTimePolicy { first, last };
enum class SearchDirection { forward, backward };

// The Gregorian calendar in the process's time zone, with the rules the C library takes from the
// system's time-zone database. The zone lives in the C library, once per process: a calendar
// computes with the zone of the latest Calendar::current(). The widget never changes TZ.
class Calendar {
 public:
  // Reads TZ as it is at this call, in every form the C library accepts: a zone or link name of
  // the system's database, optionally prefixed with ':'; an absolute path to a zone file; a POSIX
  // rule string such as "CET-1CEST,M3.5.0,M10.5.0/3"; unset for the system zone of
  // /etc/localtime. What the C library cannot read keeps UTC, as does a TZ naming a FIFO, a
  // device or a folder (never opened).
  static Calendar current();

  // The first moment of the local day holding `date`. When a clock change skips midnight, the
  // first moment that exists (01:00 for a jump from 00:00 to 01:00); when midnight happens twice,
  // the earlier one.
  Date startOfDay(Date date) const;

  // The next moment after `after` matching the components. Supported: hour 0, minute 0, second 0
  // with nextTime, first and forward, which gives the next local midnight: the first moment after
  // `after` at which the local date moves forward (the end of a gap that skips midnight; of two
  // midnights, the earlier one still ahead). Other requests give nullopt.
  std::optional<Date> nextDate(Date after, const DateComponents& matching, MatchingPolicy policy,
                               RepeatedTimePolicy repeatedTimePolicy,
                               SearchDirection direction) const;

 private:
  explicit Calendar(detail::Zone zone) : zone_(zone) {}

  detail::Zone zone_;
};

}  // namespace foundation
