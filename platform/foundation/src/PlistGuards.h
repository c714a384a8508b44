#pragma once

// Checks run before a file is read. libplist (for XML files) and the binary reader recurse once
// per nesting level (a deep file overflows the stack); a binary plist's shared objects are read
// once per reference (a file of a few hundred bytes can expand into billions of values); and
// libplist's XML reader spends time that grows with the square of a dictionary's keys or of a
// text's entity references. A file that fails a check is treated as unreadable; the limits lie
// far above any file an app keeps as its defaults, and a file within them reads in a fraction
// of a second.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace foundation::plistguard {

struct Limits {
  std::size_t maxDepth = 512;          // nested arrays and dictionaries
  std::size_t maxObjects = 1'000'000;  // binary: objects after expanding shared references;
                                       // XML: elements
  // Binary: the bytes of texts and data as the file holds them, after expanding shared
  // references (a shared text is read for each reference to it): no more than the largest file
  // that is read.
  std::uint64_t maxExpandedBytes = 64 * 1024 * 1024;
  // XML: each key weighed against the earlier keys of its dictionary, by its length plus a
  // fixed cost per comparison: about 5,000 short keys in one dictionary.
  std::uint64_t maxKeyComparisonBytes = std::uint64_t(1) << 29;
  // XML: for each entity reference, the bytes after it in its text: for example 1,000
  // references in a text of 1 MB.
  std::uint64_t maxEntityMoveBytes = std::uint64_t(1) << 31;
};

// An XML plist whose element nesting, element count, dictionary keys and entity references stay
// within the limits, and in which no markup could be read two ways (a '<' or '>' inside an
// attribute value, a '<' inside a declaration).
bool xmlIsSafe(std::string_view text, const Limits& limits = {});

// A binary plist whose trailer, offset table and objects all lie inside the file, whose
// references form no cycle, and whose expanded tree (its objects, depth and bytes) stays within
// the limits.
bool binaryIsSafe(std::string_view bytes, const Limits& limits = {});

}  // namespace foundation::plistguard
