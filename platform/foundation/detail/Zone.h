#pragma once

// The time zone as the C library keeps it: the rules that it loaded for TZ (a name or a path
// into the system's time-zone database, a POSIX rule string, or /etc/localtime when TZ is unset),
// and the local-day arithmetic the calendar needs. Instants are whole seconds since 1970 UTC;
// local days are numbered from 1970-01-01 on the wall clock.

#include <cstdint>
#include <optional>

namespace foundation::detail {

class Zone {
 public:
  // Reads TZ once and has the C library take up the zone it names. A TZ naming anything but a
  // regular file (a FIFO, a device, a folder) is never opened, since opening it could block: that
  // zone keeps UTC, as the C library does for a name it does not know.
  static Zone current();

  // The first instant of the local day holding `instant`: the earliest moment whose wall clock
  // shows that date, which is its midnight (the earlier one when midnight happens twice), or the
  // end of a clock change that skips midnight.
  std::int64_t startOfDayHolding(std::int64_t instant) const;

  // The first instant after `instant` at which the wall clock's date moves forward: the next
  // midnight, or the end of a clock change that skips it. None when the date does not move
  // forward within two days.
  std::optional<std::int64_t> nextDayStartAfter(std::int64_t instant) const;

 private:
  explicit Zone(bool followsCLibrary) : followsCLibrary_(followsCLibrary) {}

  // The wall clock's reading at `instant`, as seconds since 1970-01-01 00:00 on that clock.
  std::int64_t wallClockAt(std::int64_t instant) const;

  bool followsCLibrary_;
};

}  // namespace foundation::detail
