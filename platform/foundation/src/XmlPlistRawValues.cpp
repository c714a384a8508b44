// An XML plist's own elements, for the integers that libplist misreads (see PlistRawValues.h).
//
// Most files hold only integers that libplist reads right, and get nothing here. A file holding
// one that it misreads is scanned once into a table of its value elements. libplist's XML reader
// keeps the last value of a key written twice, at the place of its first, and so does the table,
// so that the two walk alike.

#include <limits>
#include <unordered_map>
#include <vector>

#include "PlistRawValues.h"
#include "PlistValues.h"

namespace foundation::plistraw {
namespace {

__extension__ typedef unsigned __int128 Magnitude;

bool isXmlSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Markup or an entity inside an element's text: libplist's reading of it stands.
bool holdsMarkup(std::string_view text) {
  return text.find_first_of("<&") != std::string_view::npos;
}

// Whether libplist reads the integer text as the platform does: plain decimal digits without a
// leading zero, with an optional minus, within the range that libplist holds.
bool libplistReadsRight(std::string_view text) {
  if (holdsMarkup(text)) return true;
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  if (text.empty() || text.size() > 20 || (text.front() == '0' && text.size() > 1)) return false;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (!isDigit(c)) return false;
    const unsigned digit = unsigned(c - '0');
    if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return false;
    value = value * 10 + digit;
  }
  return !negative || value <= (std::uint64_t{1} << 63);
}

// The platform's reading: leading white space, an optional sign, then decimal digits, leading
// zeros included; whatever follows the digits is ignored. A value beyond the signed 128-bit
// range is clamped to it.
PropertyList decimalInteger(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && isXmlSpace(text[at])) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  const Magnitude limit = Magnitude{1} << 127;  // the magnitude of the most negative value
  Magnitude magnitude = 0;
  for (; at < text.size() && isDigit(text[at]); ++at) {
    const unsigned digit = unsigned(text[at] - '0');
    magnitude = magnitude > (limit - digit) / 10 ? limit : magnitude * 10 + digit;
  }
  if (!negative && magnitude == limit) magnitude = limit - 1;
  const Magnitude value = negative ? Magnitude(0) - magnitude : magnitude;  // two's complement
  return plistvalues::integerOf(static_cast<std::int64_t>(static_cast<std::uint64_t>(value >> 64)),
                                static_cast<std::uint64_t>(value));
}

bool holdsMisreadInteger(std::string_view text) {
  constexpr std::string_view open = "<integer>";
  for (std::size_t at = text.find(open); at != std::string_view::npos; at = text.find(open, at)) {
    at += open.size();
    const std::size_t end = text.find('<', at);
    if (end == std::string_view::npos) return false;
    if (!libplistReadsRight(text.substr(at, end - at))) return true;
  }
  return false;
}

}  // namespace

std::optional<XmlRawValues::Kind> XmlRawValues::kindNamed(std::string_view name) {
  if (name == "plist") return Kind::plist;
  if (name == "dict") return Kind::dict;
  if (name == "array") return Kind::array;
  if (name == "key") return Kind::key;
  if (name == "integer") return Kind::integer;
  for (const std::string_view other : {"string", "real", "date", "data", "true", "false"}) {
    if (name == other) return Kind::otherValue;
  }
  return std::nullopt;
}

std::optional<PropertyList> XmlRawValues::integer(Ref ref) const {
  if (ref >= elements_.size()) return std::nullopt;
  const Element& element = elements_[ref];
  if (element.kind != Kind::integer) return std::nullopt;
  const std::string_view digits = contentOf(element);
  if (holdsMarkup(digits)) return std::nullopt;
  return decimalInteger(digits);
}

Ref XmlRawValues::child(Ref container, plist_type kind, std::size_t index, std::size_t count,
                        std::string_view key) const {
  if (container >= elements_.size()) return kNone;
  const Element& element = elements_[container];
  if (!element.aligned || index >= count) return kNone;
  if (kind == PLIST_ARRAY && element.kind == Kind::array && element.childCount == count) {
    return children_[element.firstChild + index];
  }
  if (kind == PLIST_DICT && element.kind == Kind::dict && element.childCount == 2 * count) {
    const std::uint32_t at = element.firstChild + 2 * std::uint32_t(index);
    const std::string_view rawKey = contentOf(elements_[children_[at]]);
    if (!holdsMarkup(rawKey) && rawKey != key) return kNone;
    return children_[at + 1];
  }
  return kNone;
}

struct XmlRawValues::Open {
  std::uint32_t element;
  std::string_view name;
  std::vector<std::uint32_t> children;
};

// Moves the finished element's children into the table; a dictionary's keys written twice keep
// their first place and their last value.
void XmlRawValues::finish(Open& open) {
  Element& element = elements_[open.element];
  if (element.kind != Kind::dict && element.kind != Kind::array) return;
  std::vector<std::uint32_t> children = std::move(open.children);
  if (element.kind == Kind::dict) {
    bool pairs = children.size() % 2 == 0;
    for (std::size_t i = 0; pairs && i < children.size(); ++i) {
      pairs = (i % 2 == 0) == (elements_[children[i]].kind == Kind::key);
    }
    if (!pairs) {
      element.aligned = false;
      return;
    }
    std::unordered_map<std::string_view, std::uint32_t> places;
    std::vector<std::uint32_t> entries;
    bool entityInKeys = false, keyTwice = false;
    for (std::size_t i = 0; i < children.size(); i += 2) {
      const std::string_view key = contentOf(elements_[children[i]]);
      entityInKeys = entityInKeys || holdsMarkup(key);
      const auto [place, added] = places.try_emplace(key, std::uint32_t(entries.size()));
      if (added) {
        entries.push_back(children[i]);
        entries.push_back(children[i + 1]);
      } else {
        keyTwice = true;
        entries[place->second + 1] = children[i + 1];
      }
    }
    // Keys written differently may still be one key once their entities are read: then only a
    // dictionary without a repeated key text lines up (libplist then has as many entries).
    if (entityInKeys && keyTwice) {
      element.aligned = false;
      return;
    }
    children = std::move(entries);
  }
  element.firstChild = std::uint32_t(children_.size());
  element.childCount = std::uint32_t(children.size());
  children_.insert(children_.end(), children.begin(), children.end());
}

bool XmlRawValues::scan(std::string_view text) {
  if (text.size() >= std::numeric_limits<std::uint32_t>::max()) return false;
  text_ = text;
  std::vector<Open> open;
  std::vector<std::uint32_t> topLevel;
  const auto attach = [&](std::uint32_t element) {
    if (open.empty() || elements_[open.back().element].kind == Kind::plist) {
      topLevel.push_back(element);
    } else {
      open.back().children.push_back(element);
    }
  };
  // The guard has checked that every tag ends and that no '>' hides inside an attribute.
  const auto skipPast = [&](std::size_t& at, std::string_view terminator) {
    const std::size_t found = text.find(terminator, at);
    if (found == std::string_view::npos) return false;
    at = found + terminator.size();
    return true;
  };
  std::size_t at = 0;
  while ((at = text.find('<', at)) != std::string_view::npos) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("<!--")) {
      if (!skipPast(at, "-->")) return false;
      continue;
    }
    if (rest.starts_with("<![CDATA[")) {
      if (!skipPast(at, "]]>")) return false;
      continue;
    }
    if (rest.starts_with("<?") || rest.starts_with("<!")) {
      if (!skipPast(at, ">")) return false;
      continue;
    }
    const std::size_t tag = at;
    if (!skipPast(at, ">")) return false;
    const bool closing = rest.starts_with("</");
    const bool selfClosing = !closing && text[at - 2] == '/' && at - 2 > tag;
    std::size_t nameEnd = tag + (closing ? 2 : 1);
    while (nameEnd < at - 1 && !isXmlSpace(text[nameEnd]) && text[nameEnd] != '/') ++nameEnd;
    const std::string_view name =
        text.substr(tag + (closing ? 2 : 1), nameEnd - tag - (closing ? 2 : 1));

    if (closing) {
      if (open.empty() || open.back().name != name) return false;
      Open finished = std::move(open.back());
      open.pop_back();
      elements_[finished.element].contentEnd = std::uint32_t(tag);
      finish(finished);
      if (elements_[finished.element].kind != Kind::plist) attach(finished.element);
      continue;
    }
    const std::optional<Kind> kind = kindNamed(name);
    if (!kind) return false;
    if (!open.empty()) {
      const Kind parent = elements_[open.back().element].kind;
      const bool holdsElements =
          parent == Kind::plist || parent == Kind::dict || parent == Kind::array;
      if (!holdsElements || *kind == Kind::plist) return false;
    }
    const auto element = std::uint32_t(elements_.size());
    elements_.push_back(
        Element{.kind = *kind, .contentBegin = std::uint32_t(at), .contentEnd = std::uint32_t(at)});
    Open started{element, name, {}};
    if (selfClosing) {
      finish(started);
      if (*kind != Kind::plist) attach(element);
    } else {
      open.push_back(std::move(started));
    }
  }
  if (!open.empty() || topLevel.size() != 1) return false;
  root_ = topLevel.front();
  return true;
}

std::optional<XmlRawValues> xmlRawValues(std::string_view text) {
  if (!holdsMisreadInteger(text)) return std::nullopt;
  XmlRawValues raw;
  // A file whose elements this scan reads otherwise than libplist keeps libplist's readings.
  if (!raw.scan(text)) return std::nullopt;
  return raw;
}

}  // namespace foundation::plistraw
