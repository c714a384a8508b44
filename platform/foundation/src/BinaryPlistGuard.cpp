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

using binaryplist::Layout;
using binaryplist::Object;

// One object's references and the bytes it holds.
struct ObjectInfo {
  bool container = false;
  std::size_t refsAt = 0;   // where its references start
  std::uint64_t refs = 0;   // how many (a dictionary holds keys and values)
  std::uint64_t bytes = 0;  // of a text or data: its bytes as the file holds them
};

std::optional<ObjectInfo> readObject(const Layout& layout, std::uint64_t ref) {
  const auto object = binaryplist::objectAt(layout, ref);
  if (!object) return std::nullopt;
  switch (object->kind) {
    case binaryplist::kData:
    case binaryplist::kAscii:
      return ObjectInfo{.bytes = object->count};
    case binaryplist::kUtf16:
      return ObjectInfo{.bytes = object->count * 2};
    case binaryplist::kArray:
    case binaryplist::kSet:
      return ObjectInfo{.container = true, .refsAt = object->at, .refs = object->count};
    case binaryplist::kDictionary:
      return ObjectInfo{.container = true, .refsAt = object->at, .refs = object->count * 2};
    default:
      return ObjectInfo{};
  }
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
  const auto layout = binaryplist::layoutOf(bytes);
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
    const std::uint64_t child = binaryplist::bigEndian(
        bytes, frame.info.refsAt + frame.nextRef * layout->refSize, layout->refSize);
    ++frame.nextRef;
    if (child >= layout->objectCount) return false;
    switch (visits[child]) {
      case Visit::inProgress:
        return false;  // a cycle
      case Visit::done:
        frame.expanded += expanded[child];
        frame.bytes += bytesUnder[child];
        frame.height = std::max<std::size_t>(frame.height, heights[child]);
        if (frame.expanded > limits.maxObjects || frame.bytes > limits.maxExpandedBytes ||
            frame.height > limits.maxDepth) {
          return false;
        }
        break;
      case Visit::notYet:
        if (!enter(child)) return false;
        break;
    }
  }
  return heights[layout->topObject] <= limits.maxDepth;
}

}  // namespace foundation::plistguard
