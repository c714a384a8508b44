#pragma once

// Reading simdjson's DOM tape directly: one 64-bit word per value (two for numbers), the type in
// the top byte. Containers carry the index just past their closing word.

#include <simdjson.h>

#include <cstdint>
#include <cstring>
#include <string_view>

#include "foundation/detail/JsonValue.h"

namespace foundation::detail::tape {

// Written only by the out-of-range-number fallback, never by simdjson:
// a number too large for a double (1e400); decoding it into any field fails;
inline constexpr char kOverflowingNumber = 'X';
// an integer beyond both 64-bit ranges (a 30-digit one), kept as the nearest double; it decodes
// as a Double but never as an Int64.
inline constexpr char kWideInteger = 'I';

inline const simdjson::dom::document& documentOf(JsonValue value) {
  return *static_cast<const simdjson::dom::document*>(value.document);
}

inline std::uint64_t word(const simdjson::dom::document& document, std::size_t index) {
  return document.tape[index];
}

inline char typeAt(const simdjson::dom::document& document, std::size_t index) {
  return static_cast<char>(word(document, index) >> 56);
}

inline std::uint64_t payloadAt(const simdjson::dom::document& document, std::size_t index) {
  return word(document, index) & simdjson::internal::JSON_VALUE_MASK;
}

inline bool isNumberType(char type) {
  return type == 'l' || type == 'u' || type == 'd' || type == kOverflowingNumber ||
         type == kWideInteger;
}

// The index of the value that follows the one at `index`.
inline std::size_t after(const simdjson::dom::document& document, std::size_t index) {
  const char type = typeAt(document, index);
  if (type == '[' || type == '{') return static_cast<std::uint32_t>(word(document, index));
  if (isNumberType(type)) return index + 2;
  return index + 1;
}

inline std::string_view stringAt(const simdjson::dom::document& document, std::size_t index) {
  const auto offset = static_cast<std::size_t>(payloadAt(document, index));
  std::uint32_t length;
  std::memcpy(&length, &document.string_buf[offset], sizeof length);
  return {reinterpret_cast<const char*>(&document.string_buf[offset + sizeof length]), length};
}

template <class T>
T numberAt(const simdjson::dom::document& document, std::size_t index) {
  T value;
  std::memcpy(&value, &document.tape[index + 1], sizeof value);
  return value;
}

}  // namespace foundation::detail::tape
