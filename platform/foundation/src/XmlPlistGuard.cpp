// The nesting scan for XML plists: counts open elements, skipping what is not an element.

#include <string_view>

#include "PlistGuards.h"

namespace foundation::plistguard {
namespace {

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

}  // namespace

bool xmlIsSafe(std::string_view text, const Limits& limits) {
  // The plist element and a scalar leaf sit around the containers.
  const std::size_t maxElementDepth = limits.maxDepth + 2;
  std::size_t depth = 0;
  std::size_t at = 0;
  while ((at = text.find('<', at)) != std::string_view::npos) {
    const std::string_view rest = text.substr(at);
    bool selfClosing = false;
    if (rest.starts_with("<!--")) {
      at += 4;
      if (!skipPast(text, at, "-->")) return false;
    } else if (rest.starts_with("<![CDATA[")) {
      at += 9;
      if (!skipPast(text, at, "]]>")) return false;
    } else if (rest.starts_with("<?") || rest.starts_with("<!")) {
      if (!scanTag(text, at, selfClosing)) return false;
    } else if (rest.starts_with("</")) {
      if (!scanTag(text, at, selfClosing)) return false;
      if (depth > 0) --depth;
    } else {
      if (!scanTag(text, at, selfClosing)) return false;
      if (!selfClosing && ++depth > maxElementDepth) return false;
    }
  }
  return true;
}

}  // namespace foundation::plistguard
