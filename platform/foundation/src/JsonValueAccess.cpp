// The out-of-line part of reading a parsed document: numbers and the errors.

#include <cmath>
#include <string>

#include "foundation/Decoding.h"

namespace foundation::detail {
namespace {

const char* kindName(char type) {
  switch (type) {
    case '{':
      return "an object";
    case '[':
      return "an array";
    case '"':
      return "a string";
    case 't':
    case 'f':
      return "a Boolean";
    case 'n':
      return "null";
    default:
      return "a number";
  }
}

[[noreturn]] void throwNotRepresentable(const char* type) {
  throw DecodingError(std::string("Parsed JSON number does not fit in ") + type + ".");
}

}  // namespace

void throwMismatch(const char* expected, char found) {
  throw DecodingError(std::string("Expected ") + expected + " but found " + kindName(found) +
                      " instead.");
}

void throwMissing(std::string_view key, bool null) {
  throw DecodingError(null ? "Expected a value for key \"" + std::string(key) + "\" but found null."
                           : "No value associated with key \"" + std::string(key) + "\".");
}

// An Int64 takes an integer in range, or a number written otherwise (1.0, 1e2) whose value is
// exactly such an integer.
std::int64_t decodeInt64(JsonValue value) {
  switch (const char type = tape::typeAt(value)) {
    case 'l':
      return tape::numberAt<std::int64_t>(value);
    case 'd': {
      const double number = tape::numberAt<double>(value);
      // 2^63 itself is out of range; every double below it in magnitude converts exactly.
      if (number >= -0x1p63 && number < 0x1p63 && std::trunc(number) == number) {
        return static_cast<std::int64_t>(number);
      }
      throwNotRepresentable("Int64");
    }
    case 'u':
    case tape::kWideInteger:
    case tape::kOverflowingNumber:
      throwNotRepresentable("Int64");
    default:
      throwMismatch("a number", type);
  }
}

double decodeDouble(JsonValue value) {
  switch (const char type = tape::typeAt(value)) {
    case 'l':
      return static_cast<double>(tape::numberAt<std::int64_t>(value));
    case 'u':
      return static_cast<double>(tape::numberAt<std::uint64_t>(value));
    case 'd':
    case tape::kWideInteger:
      return tape::numberAt<double>(value);
    case tape::kOverflowingNumber:
      throwNotRepresentable("Double");
    default:
      throwMismatch("a number", type);
  }
}

}  // namespace foundation::detail
