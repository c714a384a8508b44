#include "foundation/Calendar.h"

#include <cmath>

#include "Zone.h"

namespace foundation {

Calendar Calendar::current() {
  return Calendar(detail::currentZoneIdentifier());
}

Calendar::Calendar(std::string timeZoneIdentifier)
    : identifier_(std::move(timeZoneIdentifier)),
      zone_(std::make_shared<const detail::Zone>(identifier_)) {}

Date Calendar::startOfDay(Date date) const {
  const double instant = date.timeIntervalSince1970 * 1000.0;
  if (!std::isfinite(instant)) return date;
  return Date{zone_->startOfLocalDay(zone_->localDayOf(instant)) / 1000.0};
}

std::optional<Date> Calendar::nextDate(Date after, const DateComponents& matching,
                                       MatchingPolicy policy, RepeatedTimePolicy repeatedTimePolicy,
                                       SearchDirection direction) const {
  const bool midnight = matching.hour == 0 && matching.minute == 0 && matching.second == 0;
  if (!midnight || policy != MatchingPolicy::nextTime ||
      repeatedTimePolicy != RepeatedTimePolicy::first || direction != SearchDirection::forward) {
    return std::nullopt;
  }
  const double instant = after.timeIntervalSince1970 * 1000.0;
  if (!std::isfinite(instant)) return std::nullopt;
  // Usually the next day's start. When the clock falls back across midnight, the current day can
  // resume after the next day began; its first midnight is then past and the one after counts.
  const double today = zone_->localDayOf(instant);
  for (double day = today + 1; day <= today + 3; ++day) {
    const double start = zone_->startOfLocalDay(day);
    if (start > instant) return Date{start / 1000.0};
  }
  return std::nullopt;
}

}  // namespace foundation
