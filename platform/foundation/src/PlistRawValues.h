#pragma once

// libplist 2.2 misreads an XML integer with a leading zero (read as octal or hexadecimal, where
// the platform reads decimal) or beyond the 64-bit range (its sign lost: -99999999999999999999
// reads as 1). Those values are read here from the file's own text instead. The conversion walks
// libplist's tree and the file's elements side by side; every other value keeps libplist's
// reading, and so does any node whose counterpart in the file cannot be told with certainty.
// (Binary files are read without libplist: see BinaryPlistReader.h.)

#include <plist/plist.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/PropertyList.h"

namespace foundation::plistraw {

// An element of the file, numbered by the scan; kNone where there is no counterpart.
using Ref = std::uint64_t;
inline constexpr Ref kNone = ~Ref{0};

// A table of an XML plist's value elements, over the file's text (which must outlive it).
class XmlRawValues {
 public:
  Ref root() const { return root_; }
  // The integer element's value read from the file, for a node that libplist reads as an
  // integer; nullopt when the object is no integer element or its text holds markup or an entity.
  std::optional<PropertyList> integer(Ref object) const;
  // The counterpart of child `index` of a container that libplist reads as `kind` with `count`
  // children; of a dictionary, the value of its entry with `key` as libplist reads the key.
  Ref child(Ref container, plist_type kind, std::size_t index, std::size_t count,
            std::string_view key) const;

 private:
  friend std::optional<XmlRawValues> xmlRawValues(std::string_view text);

  enum class Kind : std::uint8_t { plist, dict, array, key, integer, otherValue };
  struct Element {
    Kind kind = Kind::otherValue;
    bool aligned = true;                             // containers: children known for certain
    std::uint32_t contentBegin = 0, contentEnd = 0;  // the text between the tags
    std::uint32_t firstChild = 0, childCount = 0;    // into children_; a dict's keys and values
  };
  struct Open;

  static std::optional<Kind> kindNamed(std::string_view name);
  // False when the file's elements do not form one plist that libplist would read alike.
  bool scan(std::string_view text);
  void finish(Open& open);
  std::string_view contentOf(const Element& element) const {
    return text_.substr(element.contentBegin, element.contentEnd - element.contentBegin);
  }

  std::string_view text_;
  std::vector<Element> elements_;
  std::vector<std::uint32_t> children_;
  Ref root_ = kNone;
};

// For a file that passed the XML guard; nullopt when it holds no value that libplist misreads.
std::optional<XmlRawValues> xmlRawValues(std::string_view text);

}  // namespace foundation::plistraw
