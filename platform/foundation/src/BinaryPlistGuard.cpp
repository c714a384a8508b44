// The structure check for binary plists ("bplist00"): every offset, count and reference is
// checked against the file, then the object graph is walked once without recursion.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "BinaryPlistFormat.h"
#include "PlistGuards.h"

namespace foundation::plistguard {
namespace {

using binaryplist::bigEndian;
using binaryplist::kHeaderSize;
using binaryplist::kTrailerSize;

// Offsets and references may take any width from 1 to 8 bytes: libplist writes 3-byte offsets
// into files over 64 KiB.
bool validIntSize(std::uint64_t size) {
  return size >= 1 && size <= 8;
}

struct Layout {
  std::string_view bytes;
  std::size_t offsetSize = 0;
  std::size_t refSize = 0;
  std::uint64_t objectCount = 0;
  std::uint64_t topObject = 0;
  std::size_t offsetTable = 0;  // objects lie in [kHeaderSize, offsetTable)
};

std::optional<Layout> readTrailer(std::string_view bytes) {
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

// One object's marker and extent, with the references it holds.
struct ObjectInfo {
  bool container = false;
  std::size_t refsAt = 0;   // where its references start
  std::uint64_t refs = 0;   // how many (a dictionary holds keys and values)
  std::uint64_t keys = 0;   // of a dictionary: its first `keys` references are its keys
  std::uint64_t bytes = 0;  // of a text or data: its bytes as the file holds them
};

std::optional<std::size_t> objectOffset(const Layout& layout, std::uint64_t object) {
  const std::uint64_t offset =
      bigEndian(layout.bytes, layout.offsetTable + object * layout.offsetSize, layout.offsetSize);
  if (offset < kHeaderSize || offset >= layout.offsetTable) return std::nullopt;
  return static_cast<std::size_t>(offset);
}

std::optional<ObjectInfo> readObject(const Layout& layout, std::uint64_t object) {
  const auto offset = objectOffset(layout, object);
  if (!offset) return std::nullopt;
  const std::string_view bytes = layout.bytes;
  const std::size_t end = layout.offsetTable;
  const std::uint8_t marker = std::uint8_t(bytes[*offset]);
  const unsigned kind = marker >> 4, low = marker & 0x0F;
  std::size_t at = *offset + 1;
  const auto fits = [&](std::uint64_t size) { return size <= end - at; };

  // Counts of 15 and more follow the marker as an integer object.
  std::uint64_t count = low;
  if ((kind >= 0x4 && kind <= 0x6) || kind == 0xA || kind == 0xC || kind == 0xD) {
    if (low == 0x0F) {
      if (!fits(1)) return std::nullopt;
      const std::uint8_t intMarker = std::uint8_t(bytes[at++]);
      const std::size_t size = std::size_t(1) << (intMarker & 0x0F);
      if ((intMarker >> 4) != 0x1 || size > 8 || !fits(size)) return std::nullopt;
      count = bigEndian(bytes, at, size);
      at += size;
    }
  }
  switch (kind) {
    case 0x0:  // null, false, true, fill
      if (low != 0x0 && low != 0x8 && low != 0x9 && low != 0xF) return std::nullopt;
      return ObjectInfo{};
    case 0x1:  // integer of 1, 2, 4, 8 or 16 bytes
    case 0x2:  // real of 4 or 8 bytes
      if (low > (kind == 0x1 ? 4u : 3u) || !fits(std::uint64_t(1) << low)) return std::nullopt;
      return ObjectInfo{};
    case 0x3:  // date
      if (low != 0x3 || !fits(8)) return std::nullopt;
      return ObjectInfo{};
    case 0x4:  // data
    case 0x5:  // ASCII text
      if (!fits(count)) return std::nullopt;
      return ObjectInfo{.bytes = count};
    case 0x6:  // UTF-16 text
      if (count > (end - at) / 2) return std::nullopt;
      return ObjectInfo{.bytes = count * 2};
    case 0x8:  // UID
      if (!fits(low + 1)) return std::nullopt;
      return ObjectInfo{};
    case 0xA:    // array
    case 0xC:    // set
    case 0xD: {  // dictionary: keys, then values
      const std::uint64_t refs = kind == 0xD ? count * 2 : count;
      if ((kind == 0xD && count > UINT64_MAX / 2) || refs > (end - at) / layout.refSize) {
        return std::nullopt;
      }
      return ObjectInfo{
          .container = true, .refsAt = at, .refs = refs, .keys = kind == 0xD ? count : 0};
    }
    default:
      return std::nullopt;
  }
}

// A dictionary key holding U+0000. libplist cannot hold such a key: it aborts the process on a
// UTF-16 one and silently cuts an ASCII one short, which could make it read as another key.
bool keyHoldsNul(const Layout& layout, std::uint64_t object) {
  const std::string_view bytes = layout.bytes;
  std::size_t at = *objectOffset(layout, object);  // readObject has checked it
  const std::uint8_t marker = std::uint8_t(bytes[at++]);
  const unsigned kind = marker >> 4;
  if (kind != 0x5 && kind != 0x6) return false;  // libplist refuses keys that are not texts
  std::uint64_t count = marker & 0x0F;
  if (count == 0x0F) {
    const std::size_t size = std::size_t(1) << (std::uint8_t(bytes[at++]) & 0x0F);
    count = bigEndian(bytes, at, size);
    at += size;
  }
  const std::size_t unit = kind == 0x5 ? 1 : 2;
  for (std::uint64_t i = 0; i < count; ++i)
    if (bigEndian(bytes, at + i * unit, unit) == 0) return true;
  return false;
}

enum class Visit : std::uint8_t { notYet, inProgress, done };

// What is kept of each finished object, in narrow types: 11 bytes for each object the trailer
// claims, at most 5.5 times the file's size. Each value is capped one past its limit, which is
// all a check needs to see.
std::uint32_t cappedCount(std::uint64_t value, std::size_t limit) {
  return std::uint32_t(
      std::min<std::uint64_t>(value, std::min<std::uint64_t>(limit, UINT32_MAX - 1) + 1));
}
std::uint16_t cappedHeight(std::size_t value, std::size_t limit) {
  return std::uint16_t(
      std::min<std::size_t>(value, std::min<std::size_t>(limit, UINT16_MAX - 1) + 1));
}

struct Frame {
  std::uint64_t object;
  ObjectInfo info;
  std::uint64_t nextRef = 0;
  std::uint64_t expanded = 1;  // this object and everything under it, refs repeated
  std::uint64_t bytes = 0;     // the bytes of the texts and data among them
  std::size_t height = 0;      // container levels below it
};

}  // namespace

bool binaryIsSafe(std::string_view bytes, const Limits& limits) {
  const auto layout = readTrailer(bytes);
  if (!layout) return false;
  // Each object is read once; its expanded size and height are kept for later references.
  std::vector<Visit> visits(layout->objectCount, Visit::notYet);
  std::vector<std::uint32_t> expanded(layout->objectCount, 0);
  std::vector<std::uint16_t> heights(layout->objectCount, 0);
  std::vector<std::uint32_t> bytesUnder(layout->objectCount, 0);
  std::vector<Frame> stack;

  const auto enter = [&](std::uint64_t object) {
    const auto info = readObject(*layout, object);
    if (!info) return false;
    visits[object] = Visit::inProgress;
    stack.push_back(Frame{.object = object, .info = *info, .bytes = info->bytes});
    return stack.size() <= limits.maxDepth + 1 && info->bytes <= limits.maxExpandedBytes;
  };
  if (!enter(layout->topObject)) return false;

  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.nextRef == frame.info.refs) {
      const std::size_t height = frame.info.container ? frame.height + 1 : 0;
      visits[frame.object] = Visit::done;
      expanded[frame.object] = cappedCount(frame.expanded, limits.maxObjects);
      heights[frame.object] = cappedHeight(height, limits.maxDepth);
      bytesUnder[frame.object] = cappedCount(frame.bytes, limits.maxExpandedBytes);
      const Frame finished = frame;
      stack.pop_back();
      if (!stack.empty()) {
        Frame& parent = stack.back();
        parent.expanded += finished.expanded;
        parent.bytes += finished.bytes;
        parent.height = std::max(parent.height, height);
        if (parent.expanded > limits.maxObjects || parent.bytes > limits.maxExpandedBytes) {
          return false;
        }
      }
      continue;
    }
    const std::uint64_t child =
        bigEndian(bytes, frame.info.refsAt + frame.nextRef * layout->refSize, layout->refSize);
    const bool isKey = frame.nextRef < frame.info.keys;
    ++frame.nextRef;
    if (child >= layout->objectCount) return false;
    switch (visits[child]) {
      case Visit::inProgress:
        return false;  // a cycle
      case Visit::done:
        if (isKey && keyHoldsNul(*layout, child)) return false;
        frame.expanded += expanded[child];
        frame.bytes += bytesUnder[child];
        frame.height = std::max<std::size_t>(frame.height, heights[child]);
        if (frame.expanded > limits.maxObjects || frame.bytes > limits.maxExpandedBytes ||
            frame.height > limits.maxDepth) {
          return false;
        }
        break;
      case Visit::notYet:
        if (!enter(child) || (isKey && keyHoldsNul(*layout, child))) return false;
        break;
    }
  }
  return heights[layout->topObject] <= limits.maxDepth;
}

}  // namespace foundation::plistguard
