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
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/PropertyList.h"

namespace foundation::plistraw {

// An object of the file, numbered by the reader; kNone where there is no counterpart.
using Ref = std::uint64_t;
inline constexpr Ref kNone = ~Ref{0};

class RawValues {
 public:
  virtual ~RawValues() = default;

  virtual Ref root() const = 0;
  // The integer element's value read from the file, for a node that libplist reads as an
  // integer; nullopt when the object is no integer element or its text holds markup or an entity.
  virtual std::optional<PropertyList> integer(Ref object) const = 0;
  // The counterpart of child `index` of a container that libplist reads as `kind` with `count`
  // children; of a dictionary, the value of its entry with `key` as libplist reads the key.
  virtual Ref child(Ref container, plist_type kind, std::size_t index, std::size_t count,
                    std::string_view key) const = 0;
};

// For a file that passed the XML guard; nullptr when it holds no value that libplist misreads.
std::unique_ptr<RawValues> xmlRawValues(std::string_view text);

}  // namespace foundation::plistraw
