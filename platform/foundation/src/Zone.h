#pragma once

// One time zone's rules (ICU) and the local-day arithmetic the calendar needs. Local times are
// milliseconds since 1970 on the zone's wall clock; instants are milliseconds since 1970 UTC.

#include <unicode/basictz.h>

#include <memory>
#include <optional>
#include <string>

namespace foundation::detail {

class Zone {
 public:
  // Unknown identifiers give ICU's unknown zone, which keeps UTC.
  explicit Zone(const std::string& identifier);
  ~Zone();

  // The number of the local day (days since 1970-01-01 on the wall clock) holding `instant`.
  double localDayOf(double instant) const;

  // The first instant of local day `day`: its midnight, the earlier one when midnight happens
  // twice, or the end of the gap when a clock change skips midnight.
  double startOfLocalDay(double day) const;

 private:
  double localTimeOf(double instant) const;

  std::unique_ptr<icu::BasicTimeZone> rules_;
};

// The zone named by TZ right now (":" prefix and zoneinfo paths accepted, empty means UTC),
// else the system zone of /etc/localtime.
std::string currentZoneIdentifier();

}  // namespace foundation::detail
