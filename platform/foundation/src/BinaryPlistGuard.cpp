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

bool isContainer(const Object& object) {
  return object.kind == binaryplist::kArray || object.kind == binaryplist::kSet ||
         object.kind == binaryplist::kDictionary;
}

// How many references a container holds: a dictionary its keys, then its values.
std::uint64_t refsOf(const Object& object) {
  if (object.kind == binaryplist::kDictionary) return object.count * 2;
  return isContainer(object) ? object.count : 0;
}

// The bytes of a text or data as the file holds them.
std::uint64_t bytesOf(const Object& object) {
  switch (object.kind) {
    case binaryplist::kData:
    case binaryplist::kAscii:
      return object.count;
    case binaryplist::kUtf16:
      return object.count * 2;
    default:
      return 0;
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
  std::uint64_t ref;
  Object object;
  std::uint64_t refs = 0;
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

  const auto enter = [&](std::uint64_t ref) {
    const auto object = binaryplist::objectAt(*layout, ref);
    if (!object) return false;
    visits[ref] = Visit::inProgress;
    const std::uint64_t ownBytes = bytesOf(*object);
    stack.push_back(
        Frame{.ref = ref, .object = *object, .refs = refsOf(*object), .bytes = ownBytes});
    return stack.size() <= limits.maxDepth + 1 && ownBytes <= limits.maxExpandedBytes;
  };
  if (!enter(layout->topObject)) return false;

  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.nextRef == frame.refs) {
      const std::size_t height = isContainer(frame.object) ? frame.height + 1 : 0;
      visits[frame.ref] = Visit::done;
      expanded[frame.ref] = cappedCount(frame.expanded, limits.maxObjects);
      heights[frame.ref] = cappedHeight(height, limits.maxDepth);
      bytesUnder[frame.ref] = cappedCount(frame.bytes, limits.maxExpandedBytes);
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
    const std::uint64_t child = binaryplist::refAt(*layout, frame.object, frame.nextRef++);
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
