/*
 * Checks how PropertyList values turn into integers and how they compare. asInt64 must give a
 * number just when a stored integer or floating-point value is exactly a 64-bit one, with no
 * rounding, clamping or parsing of text. Equality must look at both the kind and the content of a
 * value, nested ones included.
 */
#include "foundation/PropertyList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using foundation::PropertyList;

TEST(PropertyList, asInt64TakesExactIntegersOnly) {
  constexpr auto max = std::numeric_limits<std::int64_t>::max();
  constexpr auto min = std::numeric_limits<std::int64_t>::min();
  // The accepted doubles run from -2^63 up to but without 2^63. max is 2^63 - 1, which no double
  // holds exactly, so comparing a double with max after conversion would let 2^63 through.
  const std::pair<PropertyList, std::optional<std::int64_t>> cases[] = {
      {PropertyList{std::int64_t{1798761600000}}, 1798761600000},
      {PropertyList{std::int64_t{-5}}, -5},
      {PropertyList{max}, max},
      {PropertyList{min}, min},
      {PropertyList{1798761600000.0}, 1798761600000},
      {PropertyList{-0.0}, 0},
      {PropertyList{-0x1p63}, min},
      {PropertyList{0x1p63}, std::nullopt},  // one past the range
      {PropertyList{1.5}, std::nullopt},
      {PropertyList{std::nan("")}, std::nullopt},
      {PropertyList{INFINITY}, std::nullopt},
      {PropertyList{PropertyList::WideInteger{0, std::uint64_t(max) + 1}}, std::nullopt},
      {PropertyList{PropertyList::WideInteger{-1, std::uint64_t(max)}}, std::nullopt},
      {PropertyList{std::string("1798761600000")}, std::nullopt},
      {PropertyList{true}, std::nullopt},
      {PropertyList{foundation::Date{1798761600}}, std::nullopt},
      {PropertyList{PropertyList::Bytes{"1"}}, std::nullopt},
      {PropertyList{PropertyList::Array{PropertyList{std::int64_t{1}}}}, std::nullopt},
      {PropertyList{PropertyList::Dictionary{}}, std::nullopt},
  };
  for (const auto& [object, expected] : cases) {
    EXPECT_EQ(foundation::asInt64(object), expected) << testing::PrintToString(expected);
  }
}

TEST(PropertyList, comparesByValue) {
  const PropertyList a{PropertyList::Dictionary{{"k", PropertyList{std::string("v")}}}};
  PropertyList b = a;
  EXPECT_EQ(a, b);
  // Changes the copy alone; a would change too if copies shared their contents.
  std::get<PropertyList::Dictionary>(b.value)["k"] = PropertyList{std::int64_t{1}};
  EXPECT_NE(a, b);
  // Equal characters in different kinds are different values.
  EXPECT_NE(PropertyList{std::string("x")}, PropertyList{PropertyList::Bytes{"x"}});
}

}  // namespace
