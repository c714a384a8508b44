#pragma once

// UTF-8 one scalar at a time: decoded strictly (no overlong forms, surrogates or values above
// U+10FFFF) and encoded; and UTF-16's surrogates.

#include <cstddef>
#include <string>
#include <string_view>

namespace foundation::utf8 {

struct Decoded {
  char32_t scalar = 0;   // meaningful when valid
  std::size_t size = 0;  // bytes used; when invalid, the maximal ill-formed subpart (at least 1)
  bool valid = false;
};

inline Decoded decodeAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t length;
  char32_t scalar;
  unsigned char low = 0x80, high = 0xBF;  // range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, scalar = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, scalar = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, scalar = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return {0, 1, false};
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (at + i >= text.size()) return {0, i, false};
    const unsigned char next = byte(at + i);
    const unsigned char from = i == 1 ? low : 0x80, to = i == 1 ? high : 0xBF;
    if (next < from || next > to) return {0, i, false};
    scalar = (scalar << 6) | (next & 0x3F);
  }
  return {scalar, length, true};
}

// The scalar that ends exactly at `end`, if the bytes before it form one.
inline Decoded decodeBefore(std::string_view text, std::size_t end) {
  for (std::size_t length = 1; length <= 4 && length <= end; ++length) {
    const auto lead = static_cast<unsigned char>(text[end - length]);
    if ((lead & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    const Decoded decoded = decodeAt(text, end - length);
    if (decoded.valid && decoded.size == length) return decoded;
    break;
  }
  return {0, 1, false};
}

// Writes the scalar's bytes at `out`, which has room for 4; returns how many it wrote.
inline std::size_t encode(char32_t scalar, char* out) {
  if (scalar < 0x80) {
    out[0] = static_cast<char>(scalar);
    return 1;
  }
  if (scalar < 0x800) {
    out[0] = static_cast<char>(0xC0 | (scalar >> 6));
    out[1] = static_cast<char>(0x80 | (scalar & 0x3F));
    return 2;
  }
  if (scalar < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (scalar >> 12));
    out[1] = static_cast<char>(0x80 | ((scalar >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (scalar & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (scalar >> 18));
  out[1] = static_cast<char>(0x80 | ((scalar >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((scalar >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (scalar & 0x3F));
  return 4;
}

inline void append(std::string& out, char32_t scalar) {
  char bytes[4];
  out.append(bytes, encode(scalar, bytes));
}

}  // namespace foundation::utf8

// UTF-16's surrogates, for the readers of UTF-16 texts and escapes.
namespace foundation::utf16 {

inline bool isHighSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
inline bool isLowSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}
// The scalar of a high surrogate followed by a low one.
inline char32_t fromSurrogatePair(char32_t high, char32_t low) {
  return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

}  // namespace foundation::utf16
