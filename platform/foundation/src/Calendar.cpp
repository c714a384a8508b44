#include "foundation/Calendar.h"

#include <cmath>
#include <cstdint>

namespace foundation {
namespace {

// Instants within some 25,000 years of 1970: every date the clock or a stored value can give,
// and far inside what the C library and the calendar types can hold.
constexpr double kLargestSeconds = 8e11;

std::optional<std::int64_t> wholeSeconds(Date date) {
  const double seconds = std::floor(date.timeIntervalSince1970);
  if (!(std::fabs(seconds) <= kLargestSeconds)) return std::nullopt;
  return static_cast<std::int64_t>(seconds);
}

Date dateAt(std::int64_t seconds) {
  return Date{static_cast<double>(seconds)};
}

}  // namespace

Calendar Calendar::current() {
  return Calendar(detail::Zone::current());
}

Date Calendar::startOfDay(Date date) const {
  const auto seconds = wholeSeconds(date);
  if (!seconds) return date;
  return dateAt(zone_.startOfDayHolding(*seconds));
}

std::optional<Date> Calendar::nextDate(Date after, const DateComponents& matching,
                                       MatchingPolicy policy, RepeatedTimePolicy repeatedTimePolicy,
                                       SearchDirection direction) const {
  const bool midnight = matching.hour == 0 && matching.minute == 0 && matching.second == 0;
  if (!midnight || policy != MatchingPolicy::nextTime ||
      repeatedTimePolicy != RepeatedTimePolicy::first || direction != SearchDirection::forward) {
    return std::nullopt;
  }
  // Clock changes happen on whole seconds, so the first whole second after `after` at which the
  // date moves is also the first moment.
  const auto seconds = wholeSeconds(after);
  if (!seconds) return std::nullopt;
  const auto next = zone_.nextDayStartAfter(*seconds);
  if (!next) return std::nullopt;
  return dateAt(*next);
}

}  // namespace foundation
