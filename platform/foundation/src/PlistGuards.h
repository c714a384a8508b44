#pragma once

// Checks run before a file reaches libplist, which recurses once per nesting level (a deep file
// overflows the stack) and copies a binary plist's shared objects once per reference (a file of
// a few hundred bytes can expand into billions of nodes). A file that fails a check is treated
// as unreadable; none of the checks can fail on a file the platform itself writes.

#include <cstddef>
#include <string_view>

namespace foundation::plistguard {

struct Limits {
  std::size_t maxDepth = 512;          // nested arrays and dictionaries
  std::size_t maxObjects = 1'000'000;  // objects after expanding shared references
};

// An XML plist whose element nesting stays within the limit, and in which no markup could be
// read two ways (a '<' or '>' inside an attribute value, a '<' inside a declaration).
bool xmlIsSafe(std::string_view text, const Limits& limits = {});

// A binary plist whose trailer, offset table and objects all lie inside the file, whose
// references form no cycle, whose expanded tree stays within the limits, and whose dictionary
// keys hold no U+0000.
bool binaryIsSafe(std::string_view bytes, const Limits& limits = {});

}  // namespace foundation::plistguard
