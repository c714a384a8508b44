#pragma once

// libplist 2.2 misreads a few values of a property-list file:
//   - an XML integer with a leading zero (read as octal or hexadecimal, where the platform reads
//     decimal) or beyond the 64-bit range (its sign lost: -99999999999999999999 reads as 1);
//   - a binary 16-byte integer (its high half dropped: 2^64 + 5 reads as 5);
//   - a binary ASCII text holding U+0000 (cut there, where its UTF-16 form keeps it);
//   - a binary UTF-16 text or key holding a lone surrogate (dropped, where XML's &#xD800; keeps
//     it as bytes that are no UTF-8, so that the text has no UTF-8 form).
// Those values are read here from the file's own bytes instead. The conversion walks libplist's
// tree and the file's objects side by side; every other value keeps libplist's reading, and so
// does any node whose counterpart in the file cannot be told with certainty.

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
  // The object's value read from the file, when libplist misreads it as `node`.
  virtual std::optional<PropertyList> value(Ref object, plist_t node) const = 0;
  // The key of entry `index` of a dictionary that libplist reads with `count` entries, read from
  // the file, when libplist misreads it.
  virtual std::optional<std::string> key(Ref dictionary, std::size_t index,
                                         std::size_t count) const = 0;
  // The counterpart of child `index` of a container that libplist reads as `kind` with `count`
  // children; of a dictionary, the value of its entry with `key` as libplist reads the key.
  virtual Ref child(Ref container, plist_type kind, std::size_t index, std::size_t count,
                    std::string_view key) const = 0;
};

// For a file that passed the binary guard.
std::unique_ptr<RawValues> binaryRawValues(std::string_view bytes);
// For a file that passed the XML guard; nullptr when it holds no value that libplist misreads.
std::unique_ptr<RawValues> xmlRawValues(std::string_view text);

// The integer high * 2^64 + low: an std::int64_t when it fits, else a wide integer.
inline PropertyList integerOf(std::int64_t high, std::uint64_t low) {
  const bool fits = (high == 0 && low <= std::uint64_t(INT64_MAX)) ||
                    (high == -1 && low > std::uint64_t(INT64_MAX));
  if (fits) return PropertyList{static_cast<std::int64_t>(low)};
  return PropertyList{PropertyList::WideInteger{high, low}};
}

}  // namespace foundation::plistraw
