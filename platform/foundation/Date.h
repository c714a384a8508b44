#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

using TimeInterval = double;

// A moment in time as seconds since 1970-01-01 00:00:00 UTC.
struct Date {
  TimeInterval timeIntervalSince1970 = 0;

  // Reads the clock anew at each call. When PALLOWYN_NOW holds an instant, that instant is the
  // clock; unset or empty, the real clock is. When it holds something malformed, this throws
  // ClockOverrideError (a wrong override must never quietly turn into the real time; hosts
  // check clockOverrideError() at start-up).
  static Date now();

  Date addingTimeInterval(TimeInterval seconds) const {
    return Date{timeIntervalSince1970 + seconds};
  }

  friend auto operator<=>(const Date&, const Date&) = default;
};

// UTC with milliseconds, e.g. "2027-01-01T00:00:00.000Z".
std::string iso8601(Date date);

// An ISO 8601 instant ("2026-12-31T23:59:30Z", "...T23:59:30.250+01:00") or an integer count of
// milliseconds since 1970 ("1798761570000", "-5"). Anything else gives nullopt.
std::optional<Date> parseInstant(std::string_view text);

// A message when PALLOWYN_NOW is set, not empty and malformed, else nullopt.
std::optional<std::string> clockOverrideError();

}  // namespace foundation
