#include "BinaryPlistFormat.h"

namespace foundation::binaryplist {

std::optional<Layout> layoutOf(std::string_view bytes) {
  if (bytes.size() < kHeaderSize + kTrailerSize || !bytes.starts_with("bplist00")) {
    return std::nullopt;
  }
  const std::size_t trailer = bytes.size() - kTrailerSize;
  Layout layout{.bytes = bytes,
                .offsetSize = std::size_t(std::uint8_t(bytes[trailer + 6])),
                .refSize = std::size_t(std::uint8_t(bytes[trailer + 7])),
                .objectCount = bigEndian(bytes, trailer + 8, 8),
                .topObject = bigEndian(bytes, trailer + 16, 8)};
  const std::uint64_t offsetTable = bigEndian(bytes, trailer + 24, 8);
  // Offsets and references may take any width from 1 to 8 bytes: libplist writes 3-byte offsets
  // into files over 64 KiB.
  const auto validIntSize = [](std::size_t size) { return size >= 1 && size <= 8; };
  if (!validIntSize(layout.offsetSize) || !validIntSize(layout.refSize)) return std::nullopt;
  if (layout.objectCount == 0 || layout.topObject >= layout.objectCount) return std::nullopt;
  if (offsetTable < kHeaderSize || offsetTable > trailer) return std::nullopt;
  // Each object takes an entry of the offset table and at least a byte before it. The check
  // keeps the claimed count to what the file could hold before anything is sized by it.
  if (layout.objectCount > (trailer - offsetTable) / layout.offsetSize ||
      layout.objectCount > offsetTable - kHeaderSize) {
    return std::nullopt;
  }
  layout.offsetTable = static_cast<std::size_t>(offsetTable);
  return layout;
}

std::optional<Object> objectAt(const Layout& layout, std::uint64_t ref) {
  if (ref >= layout.objectCount) return std::nullopt;
  const std::string_view bytes = layout.bytes;
  const std::uint64_t offset =
      bigEndian(bytes, layout.offsetTable + ref * layout.offsetSize, layout.offsetSize);
  if (offset < kHeaderSize || offset >= layout.offsetTable) return std::nullopt;
  const std::size_t end = layout.offsetTable;
  const unsigned marker = std::uint8_t(bytes[offset]);
  Object object{.kind = marker >> 4,
                .low = marker & 0x0F,
                .at = static_cast<std::size_t>(offset) + 1,
                .count = marker & 0x0Fu};
  const auto fits = [&](std::uint64_t size) { return size <= end - object.at; };

  // Counts of 15 and more follow the marker as an integer object.
  const unsigned kind = object.kind;
  const bool counted =
      (kind >= kData && kind <= kUtf16) || kind == kArray || kind == kSet || kind == kDictionary;
  if (counted && object.low == 0x0F) {
    if (!fits(1)) return std::nullopt;
    const std::uint8_t intMarker = std::uint8_t(bytes[object.at++]);
    const std::size_t size = std::size_t(1) << (intMarker & 0x0F);
    if ((intMarker >> 4) != kInteger || size > 8 || !fits(size)) return std::nullopt;
    object.count = bigEndian(bytes, object.at, size);
    object.at += size;
  }
  const std::uint64_t count = object.count;
  switch (kind) {
    case kSimple:
      if (object.low != 0x0 && object.low != kFalse && object.low != kTrue && object.low != 0xF) {
        return std::nullopt;
      }
      return object;
    case kInteger:  // of 1, 2, 4, 8 or 16 bytes
    case kReal:     // of 1, 2, 4 or 8 bytes (only 4 and 8 are read)
      if (object.low > (kind == kInteger ? 4u : 3u) || !fits(std::uint64_t(1) << object.low)) {
        return std::nullopt;
      }
      return object;
    case kDate:
      if (object.low != 0x3 || !fits(8)) return std::nullopt;
      return object;
    case kData:
    case kAscii:
      if (!fits(count)) return std::nullopt;
      return object;
    case kUtf16:
      if (count > (end - object.at) / 2) return std::nullopt;
      return object;
    case kUid:  // of 1 to 16 bytes
      if (!fits(object.low + 1)) return std::nullopt;
      return object;
    case kArray:
    case kSet:
    case kDictionary: {
      const std::uint64_t refs = kind == kDictionary ? count * 2 : count;
      if ((kind == kDictionary && count > UINT64_MAX / 2) ||
          refs > (end - object.at) / layout.refSize) {
        return std::nullopt;
      }
      return object;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace foundation::binaryplist
