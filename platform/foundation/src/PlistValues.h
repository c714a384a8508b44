#pragma once

// What both plist readers, binary and XML, make of the numbers a file holds.

#include <cstdint>

#include "foundation/PropertyList.h"

namespace foundation::plistvalues {

// A plist date counts seconds from 2001-01-01 00:00:00 UTC.
inline constexpr double kSecondsFrom1970To2001 = 978'307'200;

// The integer high * 2^64 + low: an std::int64_t when it fits, else a wide integer.
inline PropertyList integerOf(std::int64_t high, std::uint64_t low) {
  const bool fits = (high == 0 && low <= std::uint64_t(INT64_MAX)) ||
                    (high == -1 && low > std::uint64_t(INT64_MAX));
  if (fits) return PropertyList{static_cast<std::int64_t>(low)};
  return PropertyList{PropertyList::WideInteger{high, low}};
}

}  // namespace foundation::plistvalues
