#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Date.h"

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

namespace detail {
class Zone;
}

// The Gregorian calendar in one time zone. Copies share the (immutable) zone data.
class Calendar {
 public:
  // The process's current time zone: TZ as it is at this call (a zone identifier, optionally
  // prefixed with ':', or a path into a zoneinfo tree), else the system zone of /etc/localtime.
  static Calendar current();

  // Unknown identifiers give a zone that behaves as UTC and keeps the given identifier.
  explicit Calendar(std::string timeZoneIdentifier);

  const std::string& timeZoneIdentifier() const { return identifier_; }

  // The first moment of the local day holding `date`. When a clock change skips midnight, the
  // first moment that exists (01:00 for a jump from 00:00 to 01:00); when midnight happens twice,
  // the earlier one.
  Date startOfDay(Date date) const;

  // The next moment after `after` matching the components. Supported: hour 0, minute 0, second 0
  // with nextTime, first and forward, which gives the next local midnight (the first moment after
  // a gap that skips it, the earlier of two midnights). Other requests give nullopt.
  std::optional<Date> nextDate(Date after, const DateComponents& matching, MatchingPolicy policy,
                               RepeatedTimePolicy repeatedTimePolicy,
                               SearchDirection direction) const;

 private:
  std::string identifier_;
  std::shared_ptr<const detail::Zone> zone_;
};

}  // namespace foundation
