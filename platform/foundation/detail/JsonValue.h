#pragma once

// Access to a parsed JSON document for the decoding templates. The lookups that every decoded
// field takes are inline, on the tape (JsonTape.h); parsing and the errors stay out of line, so
// that the parser's headers stay out of every file that decodes.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "JsonTape.h"

namespace foundation::detail {

[[noreturn]] void throwMismatch(const char* expected, char found);
[[noreturn]] void throwMissing(std::string_view key, bool null);

inline bool isNull(JsonValue value) {
  return tape::typeAt(value) == 'n';
}

// The first member named `key`; a later duplicate is never seen.
inline std::optional<JsonValue> member(JsonValue object, std::string_view key) {
  if (tape::typeAt(object) != '{') return std::nullopt;
  const std::size_t end = tape::after(object.tape, object.index) - 1;  // the closing '}'
  for (std::size_t at = object.index + 1; at < end; at = tape::after(object.tape, at + 1)) {
    if (tape::textAt(object, at) == key) return JsonValue{object.tape, object.strings, at + 1};
  }
  return std::nullopt;
}

// The same for a key that must hold a value: DecodingError when it is missing or null.
inline JsonValue requiredMember(JsonValue object, std::string_view key) {
  const auto value = member(object, key);
  if (!value || isNull(*value)) throwMissing(key, value.has_value());
  return *value;
}

// Each throws DecodingError unless the value is of that kind (and, for numbers, in range).
inline void requireObject(JsonValue value) {
  if (const char type = tape::typeAt(value); type != '{') throwMismatch("an object", type);
}

inline std::string decodeString(JsonValue value) {
  if (const char type = tape::typeAt(value); type != '"') throwMismatch("a string", type);
  return std::string(tape::textAt(value, value.index));
}

inline bool decodeBool(JsonValue value) {
  const char type = tape::typeAt(value);
  if (type != 't' && type != 'f') throwMismatch("a Boolean", type);
  return type == 't';
}

std::int64_t decodeInt64(JsonValue value);
double decodeDouble(JsonValue value);

// Walks the elements of an array in order.
class JsonArrayCursor {
 public:
  // Throws DecodingError unless an array.
  explicit JsonArrayCursor(JsonValue array) : array_(array), position_(array.index + 1) {
    const char type = tape::typeAt(array);
    if (type != '[') throwMismatch("an array", type);
    end_ = tape::after(array.tape, array.index) - 1;  // the closing ']'
  }

  // The tape saturates counts at 2^24 - 1; a count only sizes a reservation.
  std::size_t count() const {
    return static_cast<std::size_t>((array_.tape[array_.index] >> 32) & tape::kCountMask);
  }

  // The next element, or nullopt after the last.
  std::optional<JsonValue> next() {
    if (position_ >= end_) return std::nullopt;
    const JsonValue element{array_.tape, array_.strings, position_};
    position_ = tape::after(array_.tape, position_);
    return element;
  }

 private:
  JsonValue array_;
  std::size_t position_;
  std::size_t end_ = 0;
};

// One parsed document, alive for one decode call.
class JsonDocument {
 public:
  // Throws DecodingError when `bytes` is not one JSON text. Spare capacity of at least 64 bytes
  // behind the text saves a copy.
  explicit JsonDocument(const std::string& bytes);
  ~JsonDocument();
  JsonDocument(const JsonDocument&) = delete;
  JsonDocument& operator=(const JsonDocument&) = delete;

  JsonValue root() const;

 private:
  struct Parsed;
  std::unique_ptr<Parsed> parsed_;
};

}  // namespace foundation::detail
