// The decoding templates' view of a parsed document, read straight from the tape.

#include <cmath>
#include <string>

#include "JsonTape.h"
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

[[noreturn]] void throwMismatch(const char* expected, char found) {
  throw DecodingError(std::string("Expected ") + expected + " but found " + kindName(found) +
                      " instead.");
}

// Out of line, so that the lookups stay small.
[[noreturn, gnu::noinline]] void throwMissing(std::string_view key, bool null) {
  throw DecodingError(null ? "Expected a value for key \"" + std::string(key) + "\" but found null."
                           : "No value associated with key \"" + std::string(key) + "\".");
}

[[noreturn]] void throwNotRepresentable(const char* type) {
  throw DecodingError(std::string("Parsed JSON number does not fit in ") + type + ".");
}

}  // namespace

bool isNull(JsonValue value) {
  return tape::typeAt(tape::documentOf(value), value.index) == 'n';
}

std::optional<JsonValue> member(JsonValue object, std::string_view key) {
  const auto& document = tape::documentOf(object);
  if (tape::typeAt(document, object.index) != '{') return std::nullopt;
  const std::size_t end = tape::after(document, object.index) - 1;  // the closing '}'
  for (std::size_t at = object.index + 1; at < end;) {
    const std::size_t valueIndex = at + 1;
    if (tape::stringAt(document, at) == key) return JsonValue{object.document, valueIndex};
    at = tape::after(document, valueIndex);
  }
  return std::nullopt;
}

JsonValue requiredMember(JsonValue object, std::string_view key) {
  const auto value = member(object, key);
  if (!value || isNull(*value)) throwMissing(key, value.has_value());
  return *value;
}

void requireObject(JsonValue value) {
  const char type = tape::typeAt(tape::documentOf(value), value.index);
  if (type != '{') throwMismatch("an object", type);
}

std::string decodeString(JsonValue value) {
  const auto& document = tape::documentOf(value);
  const char type = tape::typeAt(document, value.index);
  if (type != '"') throwMismatch("a string", type);
  return std::string(tape::stringAt(document, value.index));
}

bool decodeBool(JsonValue value) {
  const char type = tape::typeAt(tape::documentOf(value), value.index);
  if (type == 't') return true;
  if (type == 'f') return false;
  throwMismatch("a Boolean", type);
}

// An Int64 takes an integer in range, or a number written otherwise (1.0, 1e2) whose value is
// exactly such an integer.
std::int64_t decodeInt64(JsonValue value) {
  const auto& document = tape::documentOf(value);
  switch (const char type = tape::typeAt(document, value.index)) {
    case 'l':
      return tape::numberAt<std::int64_t>(document, value.index);
    case 'd': {
      const double number = tape::numberAt<double>(document, value.index);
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
  const auto& document = tape::documentOf(value);
  switch (const char type = tape::typeAt(document, value.index)) {
    case 'l':
      return static_cast<double>(tape::numberAt<std::int64_t>(document, value.index));
    case 'u':
      return static_cast<double>(tape::numberAt<std::uint64_t>(document, value.index));
    case 'd':
    case tape::kWideInteger:
      return tape::numberAt<double>(document, value.index);
    case tape::kOverflowingNumber:
      throwNotRepresentable("Double");
    default:
      throwMismatch("a number", type);
  }
}

JsonArrayCursor::JsonArrayCursor(JsonValue array) : document_(array.document) {
  const auto& document = tape::documentOf(array);
  const char type = tape::typeAt(document, array.index);
  if (type != '[') throwMismatch("an array", type);
  position_ = array.index + 1;
  end_ = tape::after(document, array.index) - 1;  // the closing ']'
  // The tape saturates counts at 2^24 - 1; a count only sizes a reservation.
  count_ = static_cast<std::size_t>((tape::word(document, array.index) >> 32) &
                                    simdjson::internal::JSON_COUNT_MASK);
}

std::optional<JsonValue> JsonArrayCursor::next() {
  if (position_ >= end_) return std::nullopt;
  const JsonValue element{document_, position_};
  position_ = tape::after(tape::documentOf(element), position_);
  return element;
}

}  // namespace foundation::detail
