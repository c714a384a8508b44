/*
 * Turns a stored property-list value into an integer or a Boolean without ever failing: a kind
 * that has no reading gives 0 or false. Both entry points visit the variant inside the value and
 * hand texts, and for integers also reals, to the small helpers above them. Texts are read by
 * prefix, so whatever follows the part that decides is ignored.
 */
#include "StoredValueReadings.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "Whitespace.h"

namespace foundation::readings {
namespace {

constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
constexpr auto kMin = std::numeric_limits<std::int64_t>::min();

// The same white space as trimming: Unicode's spaces and line breaks.
std::string_view afterLeadingWhitespace(std::string_view text) {
  return text.substr(whitespace::leadingLength(text));
}

std::int64_t leadingInteger(std::string_view text) {
  text = afterLeadingWhitespace(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Accumulate toward the sign so that INT64_MIN is reachable; clamp on overflow.
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') break;
    const int digit = c - '0';
    if (negative) {
      // Tested before multiplying, because signed overflow is undefined. With value
      // -922337203685477580, digit 8 passes and gives exactly INT64_MIN, while digit 9 makes the
      // bound -922337203685477579 and clamps.
      if (value < (kMin + digit) / 10) return kMin;
      value = value * 10 - digit;
    } else {
      if (value > (kMax - digit) / 10) return kMax;
      value = value * 10 + digit;
    }
  }
  return value;
}

// Casting NaN or an out-of-range double to an integer is undefined, so those cases leave first;
// -2^63 itself is representable and reaches the cast.
std::int64_t truncated(double real) {
  if (std::isnan(real)) return 0;
  if (real >= 0x1p63) return kMax;
  if (real < -0x1p63) return kMin;
  return static_cast<std::int64_t>(real);
}

// Not the same as a nonzero number: "-0012" is true through its 1, but "0.5" is false, since '.'
// follows the zeros, although a stored real 0.5 is true.
bool textIsTrue(std::string_view text) {
  text = afterLeadingWhitespace(text);
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  while (!text.empty() && text.front() == '0') text.remove_prefix(1);
  if (text.empty()) return false;
  const char c = text.front();
  return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

}  // namespace

std::int64_t integerOf(const PropertyList& value) {
  return std::visit(
      [](const auto& stored) -> std::int64_t {
        using T = std::decay_t<decltype(stored)>;
        if constexpr (std::is_same_v<T, std::int64_t>) return stored;
        if constexpr (std::is_same_v<T, PropertyList::WideInteger>) {
          return stored.isNegative() ? kMin : kMax;
        }
        if constexpr (std::is_same_v<T, double>) return truncated(stored);
        if constexpr (std::is_same_v<T, bool>) return stored ? 1 : 0;
        if constexpr (std::is_same_v<T, std::string>) return leadingInteger(stored);
        return 0;
      },
      value.value);
}

bool booleanOf(const PropertyList& value) {
  return std::visit(
      [](const auto& stored) -> bool {
        using T = std::decay_t<decltype(stored)>;
        if constexpr (std::is_same_v<T, bool>) return stored;
        if constexpr (std::is_same_v<T, std::int64_t>) return stored != 0;
        if constexpr (std::is_same_v<T, PropertyList::WideInteger>) return true;  // never 0
        if constexpr (std::is_same_v<T, double>) return stored != 0;
        if constexpr (std::is_same_v<T, std::string>) return textIsTrue(stored);
        return false;
      },
      value.value);
}

}  // namespace foundation::readings
