#include "foundation/PropertyList.h"

#include <cmath>

namespace foundation {

std::optional<std::int64_t> asInt64(const PropertyList& object) {
  if (const auto* integer = std::get_if<std::int64_t>(&object.value)) return *integer;
  if (const auto* real = std::get_if<double>(&object.value)) {
    // 2^63 itself is out of range; every double below it in magnitude converts exactly.
    if (*real >= -0x1p63 && *real < 0x1p63 && std::trunc(*real) == *real) {
      return static_cast<std::int64_t>(*real);
    }
  }
  return std::nullopt;
}

}  // namespace foundation
