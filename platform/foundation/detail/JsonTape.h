#pragma once

// The layout of a parsed JSON document, simdjson's DOM "tape", read without simdjson's headers
// so that the decoding templates can walk it inline: one 64-bit word per value (two for
// numbers, the number in the second), the kind in the top byte. Arrays and objects carry the
// index just past their closing word in the low 32 bits and their element count (saturated at
// 2^24 - 1) above them; a text carries the offset of its 32-bit length and bytes in the
// document's string buffer. An object's words are its keys (texts) each followed by its value.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace foundation::detail {

// The position of one value in a parsed document; valid while the document lives.
struct JsonValue {
  const std::uint64_t* tape = nullptr;
  const std::uint8_t* strings = nullptr;
  std::size_t index = 0;
};

namespace tape {

// Written only by the out-of-range-number fallback, never by simdjson:
// a number too large for a double (1e400); decoding it into any field fails;
inline constexpr char kOverflowingNumber = 'X';
// an integer beyond both 64-bit ranges (a 30-digit one), kept as the nearest double; it decodes
// as a Double but never as an Int64.
inline constexpr char kWideInteger = 'I';

inline constexpr std::uint64_t kPayloadMask = 0x00FF'FFFF'FFFF'FFFF;
inline constexpr std::uint64_t kCountMask = 0xFF'FFFF;

inline char typeOf(std::uint64_t word) {
  return static_cast<char>(word >> 56);
}

inline char typeAt(const JsonValue& value) {
  return typeOf(value.tape[value.index]);
}

inline bool isNumberType(char type) {
  return type == 'l' || type == 'u' || type == 'd' || type == kOverflowingNumber ||
         type == kWideInteger;
}

// The index of the value that follows the one at `index`.
inline std::size_t after(const std::uint64_t* tape, std::size_t index) {
  const char type = typeOf(tape[index]);
  if (type == '[' || type == '{') return static_cast<std::uint32_t>(tape[index]);
  if (isNumberType(type)) return index + 2;
  return index + 1;
}

// The text at `index`, which must be one.
inline std::string_view textAt(const JsonValue& document, std::size_t index) {
  const auto offset = static_cast<std::size_t>(document.tape[index] & kPayloadMask);
  std::uint32_t length;
  std::memcpy(&length, document.strings + offset, sizeof length);
  return {reinterpret_cast<const char*>(document.strings + offset + sizeof length), length};
}

template <class T>
T numberAt(const JsonValue& value) {
  T number;
  std::memcpy(&number, &value.tape[value.index + 1], sizeof number);
  return number;
}

}  // namespace tape
}  // namespace foundation::detail
