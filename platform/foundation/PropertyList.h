#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Date.h"

namespace foundation {

// One stored property-list object, as a value.
struct PropertyList {
  // An integer outside the signed 64-bit range, as a binary plist's 16-byte integers and an XML
  // plist's digits may hold one: the signed 128-bit value high * 2^64 + low (XML digits beyond
  // that range are clamped to it). Never one that fits 64 bits, which is an std::int64_t.
  struct WideInteger {
    std::int64_t high = 0;
    std::uint64_t low = 0;
    bool isNegative() const { return high < 0; }
    friend bool operator==(const WideInteger&, const WideInteger&) = default;
  };
  // Raw bytes (a plist <data> object), kept apart from text.
  struct Bytes {
    std::string value;
    friend bool operator==(const Bytes&, const Bytes&) = default;
  };
  using Array = std::vector<PropertyList>;
  using Dictionary = std::map<std::string, PropertyList, std::less<>>;
  using Value = std::variant<bool, std::int64_t, WideInteger, double, std::string, Date, Bytes,
                             Array, Dictionary>;

  Value value;

  friend bool operator==(const PropertyList&, const PropertyList&) = default;
};

// The conditional conversion `as? Int64`: an integer in the signed 64-bit range, or a real whose
// value is exactly such an integer. Texts (also of digits), dates, Booleans and the rest: nullopt.
std::optional<std::int64_t> asInt64(const PropertyList& object);

}  // namespace foundation
