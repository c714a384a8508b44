#pragma once

// How the defaults read a stored value as another kind, by the platform's rules.

#include <cstdint>

#include "foundation/PropertyList.h"

namespace foundation::readings {

// An integer as stored (one outside the signed 64-bit range clamped to it); a real truncated toward
// zero (NaN gives 0; clamped); a Boolean 1 or 0; a text by its leading decimal integer after
// leading white space, with an optional sign (0 when there is none; clamped); anything else 0.
std::int64_t integerOf(const PropertyList& value);

// A Boolean as stored; a number true when not 0; a text true exactly when, after leading white
// space, an optional sign and leading zeros, it starts with Y, y, T, t or a digit 1 to 9;
// anything else false.
bool booleanOf(const PropertyList& value);

}  // namespace foundation::readings
