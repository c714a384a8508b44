#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// What the guard and the reader of binary plists ("bplist00") both read: a header of the magic
// and version, objects, an offset table, and a trailer of sizes and offsets.
namespace foundation::binaryplist {

inline constexpr std::size_t kHeaderSize = 8;
inline constexpr std::size_t kTrailerSize = 32;

// The unsigned big-endian integer of `size` bytes at `at`; the caller keeps them within `bytes`.
inline std::uint64_t bigEndian(std::string_view bytes, std::size_t at, std::size_t size) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < size; ++i) value = (value << 8) | std::uint8_t(bytes[at + i]);
  return value;
}

// The trailer's sizes and offsets, each checked against the file.
struct Layout {
  std::string_view bytes;
  std::size_t offsetSize = 0;
  std::size_t refSize = 0;
  std::uint64_t objectCount = 0;
  std::uint64_t topObject = 0;
  std::size_t offsetTable = 0;  // objects lie in [kHeaderSize, offsetTable)
};

// nullopt when the file is too short for a header and trailer, its magic is not "bplist00", an
// offset or reference size is not 1 to 8 bytes, it claims no objects or more than it could
// hold, or the top object or the offset table lies outside.
std::optional<Layout> layoutOf(std::string_view bytes);

// The kinds of object, as the high nibble of an object's marker.
enum Kind : unsigned {
  kSimple = 0x0,  // null, false, true or fill, by the low nibble
  kInteger = 0x1,
  kReal = 0x2,
  kDate = 0x3,
  kData = 0x4,
  kAscii = 0x5,
  kUtf16 = 0x6,
  kUid = 0x8,
  kArray = 0xA,
  kSet = 0xC,
  kDictionary = 0xD,  // its key references, then its value references
};

inline constexpr unsigned kFalse = 0x8, kTrue = 0x9;  // low nibbles of kSimple

// One object's marker and where its contents start.
struct Object {
  unsigned kind = 0;
  unsigned low = 0;         // the marker's low nibble
  std::size_t at = 0;       // just after the marker and its count
  std::uint64_t count = 0;  // of data and texts their units, of containers their elements
};

// The object numbered `ref`: nullopt unless its offset lies among the objects, its marker is of
// a known kind with a size that kind can have, and its count and contents end before the offset
// table.
std::optional<Object> objectAt(const Layout& layout, std::uint64_t ref);

// Reference `index` of a container that objectAt returned.
inline std::uint64_t refAt(const Layout& layout, const Object& container, std::uint64_t index) {
  return bigEndian(layout.bytes, container.at + index * layout.refSize, layout.refSize);
}

}  // namespace foundation::binaryplist
