// The scan for XML plists: counts open elements, elements in all, and the work that libplist's
// reader would spend on dictionary keys and entity references, skipping what is not an element.

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "PlistGuards.h"

namespace foundation::plistguard {
namespace {

// Comparing two keys costs about as much as reading this many bytes of them.
constexpr std::uint64_t kKeyComparisonOverhead = 32;

// Moves past `terminator`; false when the text ends first.
bool skipPast(std::string_view text, std::size_t& at, std::string_view terminator) {
  const auto found = text.find(terminator, at);
  if (found == std::string_view::npos) return false;
  at = found + terminator.size();
  return true;
}

// A tag or declaration from its '<' to its '>'; false when it is unterminated or ambiguous.
bool scanTag(std::string_view text, std::size_t& at, bool& selfClosing) {
  char quote = 0;
  for (std::size_t i = at + 1; i < text.size(); ++i) {
    const char c = text[i];
    if (quote) {
      if (c == '<' || c == '>') return false;
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '<') {
      return false;
    } else if (c == '>') {
      selfClosing = text[i - 1] == '/';
      at = i + 1;
      return true;
    }
  }
  return false;
}

// A start tag of the element `name`, as libplist reads tag names.
bool startTagNamed(std::string_view tag, std::string_view name) {
  if (!tag.substr(1).starts_with(name) || tag.size() <= name.size() + 1) return false;
  return std::strchr(">/ \t\r\n", tag[name.size() + 1]) != nullptr;
}

// The reader decodes an entity reference by moving the rest of its text down, so a text costs
// the bytes after each of its references. A text runs from one element tag to the next;
// comments and CDATA sections inside it belong to it.
class EntityCost {
 public:
  void scan(std::string_view text, std::size_t from, std::size_t to) {
    const char* const base = text.data();
    for (const char* at = base + from;
         (at = static_cast<const char*>(std::memchr(at, '&', to - std::size_t(at - base)))); ++at) {
      ++references_;
      positions_ += std::uint64_t(at - base);
    }
  }
  // The text that is open ends at `end`.
  void endText(std::size_t end) {
    total_ += references_ * end - positions_;
    references_ = positions_ = 0;
  }
  std::uint64_t total() const { return total_; }

 private:
  std::uint64_t references_ = 0;
  std::uint64_t positions_ = 0;
  std::uint64_t total_ = 0;
};

}  // namespace

bool xmlIsSafe(std::string_view text, const Limits& limits) {
  // The plist element and a scalar leaf sit around the containers.
  const std::size_t maxElementDepth = limits.maxDepth + 2;
  std::size_t depth = 0;
  std::size_t elements = 0;
  // Of each open element, how many keys it holds so far: the reader compares each new key of a
  // dictionary with its earlier ones (with every one of them when their hashes collide, which
  // a file can arrange).
  std::vector<std::uint64_t> keysOf(maxElementDepth + 2, 0);
  std::uint64_t keyComparisons = 0;
  std::size_t keyParent = 0, keyStart = 0;
  bool inKey = false;
  EntityCost entities;

  std::size_t textFrom = 0;
  std::size_t at = 0;
  while ((at = text.find('<', at)) != std::string_view::npos) {
    const std::size_t markup = at;
    entities.scan(text, textFrom, markup);
    const std::string_view rest = text.substr(at);
    bool selfClosing = false;
    bool elementTag = true;
    if (rest.starts_with("<!--")) {
      at += 4;
      if (!skipPast(text, at, "-->")) return false;
      elementTag = false;
    } else if (rest.starts_with("<![CDATA[")) {
      at += 9;
      if (!skipPast(text, at, "]]>")) return false;
      entities.scan(text, markup + 9, at - 3);
      elementTag = false;
    } else if (rest.starts_with("<?") || rest.starts_with("<!")) {
      if (!scanTag(text, at, selfClosing)) return false;
    } else if (rest.starts_with("</")) {
      if (!scanTag(text, at, selfClosing)) return false;
      if (depth > 0) --depth;
      if (inKey) {
        inKey = false;
        keyComparisons += keysOf[keyParent]++ * (markup - keyStart + kKeyComparisonOverhead);
      }
    } else {
      if (!scanTag(text, at, selfClosing)) return false;
      if (++elements > limits.maxObjects) return false;
      if (startTagNamed(rest, "key")) {
        if (selfClosing) {
          keyComparisons += keysOf[depth]++ * kKeyComparisonOverhead;
        } else {
          inKey = true;
          keyParent = depth;
          keyStart = at;
        }
      }
      if (!selfClosing) {
        if (++depth > maxElementDepth) return false;
        keysOf[depth] = 0;
      }
    }
    if (elementTag) {
      entities.endText(markup);
      if (entities.total() > limits.maxEntityMoveBytes) return false;
    }
    if (keyComparisons > limits.maxKeyComparisonBytes) return false;
    textFrom = at;
  }
  entities.scan(text, textFrom, text.size());
  entities.endText(text.size());
  return entities.total() <= limits.maxEntityMoveBytes;
}

}  // namespace foundation::plistguard
