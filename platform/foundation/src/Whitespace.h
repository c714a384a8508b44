#pragma once

#include <cstddef>
#include <string_view>

#include "Utf8.h"

namespace foundation::whitespace {

// The platform's white-space-and-newline set (U+FEFF and U+001C..U+001F are not in it).
inline bool contains(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200B) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// Bytes of white space at the front of `text`.
inline std::size_t leadingLength(std::string_view text) {
  std::size_t length = 0;
  while (length < text.size()) {
    const auto decoded = utf8::decodeAt(text, length);
    if (!decoded.valid || !contains(decoded.scalar)) break;
    length += decoded.size;
  }
  return length;
}

}  // namespace foundation::whitespace
