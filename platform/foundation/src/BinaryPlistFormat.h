#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// What the guard and the raw-value reader of binary plists ("bplist00") both read: a header of
// the magic and version, objects, an offset table, and a trailer of sizes and offsets.
namespace foundation::binaryplist {

inline constexpr std::size_t kHeaderSize = 8;
inline constexpr std::size_t kTrailerSize = 32;

// The unsigned big-endian integer of `size` bytes at `at`; the caller keeps them within `bytes`.
inline std::uint64_t bigEndian(std::string_view bytes, std::size_t at, std::size_t size) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < size; ++i) value = (value << 8) | std::uint8_t(bytes[at + i]);
  return value;
}

}  // namespace foundation::binaryplist
