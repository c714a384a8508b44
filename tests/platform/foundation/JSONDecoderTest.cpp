/*
 * Feeds literal texts to JSONDecoder and checks which it refuses and what the others decode to.
 * Small record types with the single key "a" do the reading, and a helper turns a DecodingError
 * into nullopt, so that one table column can hold either a value or a refusal. Two kinds of
 * failure are kept apart: invalid JSON fails as a whole, even under a key that no record reads,
 * while a valid value of the wrong type or range fails only where a field asks for it.
 */
#include "foundation/JSONDecoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using foundation::Decoder;
using foundation::DecodingError;
using foundation::JSONDecoder;

enum class Key { a };
std::string_view stringValue(Key) {
  return "a";
}

// {"a": T}, with every other key ignored.
template <class T>
struct Required {
  T a;
  explicit Required(const Decoder& decoder) : a(decoder.container<Key>().decode<T>(Key::a)) {}
};

// A missing key and a null both leave the field empty, but a value of another type still refuses
// the whole record.
struct Optional {
  std::optional<std::string> a;
  explicit Optional(const Decoder& decoder)
      : a(decoder.container<Key>().decodeIfPresent<std::string>(Key::a)) {}
};

// Takes any value: only the text's own validity decides.
struct AnyValue {
  explicit AnyValue(const Decoder&) {}
};

// Catches DecodingError alone; another exception escapes and fails the test instead of passing for
// a refusal.
template <class T>
std::optional<T> decoded(const std::string& text) {
  try {
    return JSONDecoder().decode<T>(text);
  } catch (const DecodingError&) {
    return std::nullopt;
  }
}

// Gives nullopt alike for invalid text, a missing key and a value that is no string, so a table
// row should have just one of these wrong.
std::optional<std::string> field(const std::string& text) {
  const auto record = decoded<Required<std::string>>(text);
  return record ? std::optional(record->a) : std::nullopt;
}

// Only the key "a" is read; `ignored` sits under a key that no field names.
std::string withIgnored(const std::string& ignored) {
  // The piece is pasted in raw, not quoted: "[1,]" gives {"a":"kept","ignored":[1,]}.
  return R"({"a":"kept","ignored":)" + ignored + "}";
}

// The good field comes before the ignored one, so a decoder that stopped reading once it had "a"
// would wrongly return "kept" for the invalid rows.
TEST(JSONDecoder, validatesTheWholeTextAlsoUnderIgnoredKeys) {
  // The last rows include escapes of half a surrogate pair, a raw tab inside a string, and bytes
  // that are not UTF-8: FF never occurs in it, C0 AF is an overlong form of the slash, and ED A0
  // 80 encodes a surrogate.
  const std::string invalid[] = {
      "[1,]",
      "[1 2]",
      "{\"k\":1,}",
      "{k:1}",
      "'text'",
      "NaN",
      "Infinity",
      "-Infinity",
      "01",
      "-01",
      "1.",
      ".5",
      "+1",
      "1e",
      "1e+",
      "0x10",
      "-",
      "tru",
      "True",
      "nul",
      "\"\\q\"",
      "\"\\u12\"",
      "\"\\ud800\"",
      "\"\\udc00\"",
      "\"tab\there\"",
      "\"\xFF\"",
      "\"\xC0\xAF\"",
      "\"\xED\xA0\x80\"",
      "[/*c*/1]",
      "\"open",
  };
  for (const std::string& value : invalid) {
    EXPECT_EQ(field(withIgnored(value)), std::nullopt) << value;
  }
  const std::string valid[] = {
      "-0",
      "0.5e-3",
      "1E+2",
      "123.456e7",
      "true",
      "null",
      "[]",
      "{}",
      "\"\\u0000\"",
      "\"\\ud83d\\ude00\"",
      "\"\\/\\b\\f\\n\\r\\t\\\"\\\\\"",
      "\"Grüße\"",
      "[[],{\"x\":[null]}]",
  };
  for (const std::string& value : valid) {
    EXPECT_EQ(field(withIgnored(value)), "kept") << value;
  }
}

TEST(JSONDecoder, takesExactlyOneTextWithJsonWhiteSpaceAround) {
  // The row with a NUL gives its length, nine characters of JSON and the NUL, since a plain C
  // string would end before it.
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {" \t\r\n{\"a\":\"x\"} \n", "x"},
      {"{\"a\":\"x\"} {\"a\":\"y\"}", std::nullopt},
      {"{\"a\":\"x\"} x", std::nullopt},
      {"{\"a\":\"x\"}\xC2\xA0", std::nullopt},  // no-break space is no JSON white space
      {std::string("{\"a\":\"x\"}\0", 10), std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(field(text), expected) << testing::PrintToString(text);
  }
}

// Two levels around "1" give [[1]]; the object form below gives {"k":{"k":1}}.
std::string nestedArrays(std::size_t levels, const std::string& inner) {
  return std::string(levels, '[') + inner + std::string(levels, ']');
}

std::string nestedObjects(std::size_t levels, const std::string& inner) {
  std::string text;
  for (std::size_t i = 0; i < levels; ++i) text += R"({"k":)";
  return text + inner + std::string(levels, '}');
}

TEST(JSONDecoder, decodes512LevelsOfNestingAndRefusesThe513th) {
  for (const std::string inner : {"", "1", "\"text\"", "null"}) {
    for (const auto nested : {nestedArrays, nestedObjects}) {
      // An object needs a value to hold; its innermost level is then an empty object.
      const bool objects = nested == nestedObjects;
      const std::string leaf = objects && inner.empty() ? "{}" : inner;
      // The empty object used as leaf is a level itself, so one fewer goes around it: 511 around
      // {} make 512 levels, and 512 around it make 513.
      const std::size_t around = objects && inner.empty() ? 1 : 0;
      SCOPED_TRACE((objects ? "objects around '" : "arrays around '") + inner + "'");
      EXPECT_TRUE(decoded<AnyValue>(nested(512 - around, leaf)));
      EXPECT_FALSE(decoded<AnyValue>(nested(513 - around, leaf)));
    }
  }
  // Arrays and objects count alike.
  std::string open, close;
  // Each turn opens an array and an object, so 256 turns make exactly 512 levels; the one array
  // added in the last check makes 513.
  for (int i = 0; i < 256; ++i) open += R"([{"k":)", close += "}]";
  EXPECT_TRUE(decoded<AnyValue>(open + "0" + close));
  EXPECT_FALSE(decoded<AnyValue>("[" + open + "0" + close + "]"));
}

// A parser that recursed without a limit would run out of stack on these texts. The second is
// never closed, so the depth has to be refused on the way in, not at the end.
TEST(JSONDecoder, refusesVeryDeepTextsWithoutCrashing) {
  EXPECT_FALSE(decoded<AnyValue>(nestedArrays(1'000'000, "")));
  EXPECT_FALSE(decoded<AnyValue>(std::string(1'000'000, '[')));
  EXPECT_FALSE(decoded<AnyValue>(nestedObjects(100'000, "0")));
  // Under a key that nobody reads, too.
  EXPECT_EQ(field(withIgnored(nestedArrays(513, ""))), std::nullopt);
  // The record's own object is a level too: 511 arrays inside it reach the limit of 512.
  EXPECT_EQ(field(withIgnored(nestedArrays(511, ""))), "kept");
}

// The first value counts even when it is null or of the wrong type; the second is no fallback, so
// those rows fail.
TEST(JSONDecoder, theFirstOfTwoEqualKeysCounts) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {R"({"a":"first","a":"second"})", "first"},
      {R"({"a":"first","a":1})", "first"},
      {R"({"a":1,"a":"second"})", std::nullopt},
      {R"({"a":null,"a":"second"})", std::nullopt},
      {R"({"\u0061":"escaped","a":"plain"})", "escaped"},  // keys compare as decoded
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(field(text), expected) << text;
}

TEST(JSONDecoder, matchesKeysExactly) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {R"({"a":"x"})", "x"},
      {R"({"A":"x"})", std::nullopt},
      {R"({"a ":"x"})", std::nullopt},
      {R"({" a":"x"})", std::nullopt},
      {R"({"a\u0000":"x"})", std::nullopt},
      {R"({"b":{"a":"nested"}})", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(field(text), expected) << text;
}

TEST(JSONDecoder, requiredAndOptionalKeys) {
  const std::pair<const char*, std::optional<std::string>> required[] = {
      {R"({"a":""})", ""},
      {R"({})", std::nullopt},
      {R"({"a":null})", std::nullopt},
      {R"({"a":1})", std::nullopt},
      {R"({"a":["x"]})", std::nullopt},
      {R"(["x"])", std::nullopt},
      {R"("x")", std::nullopt},
  };
  for (const auto& [text, expected] : required) EXPECT_EQ(field(text), expected) << text;

  EXPECT_EQ(decoded<Optional>(R"({"a":"x"})")->a, "x");
  EXPECT_EQ(decoded<Optional>(R"({})")->a, std::nullopt);
  EXPECT_EQ(decoded<Optional>(R"({"a":null})")->a, std::nullopt);
  // Here the outer optional is empty, as the record was refused; in the two lines above a record
  // exists and its field is empty.
  EXPECT_FALSE(decoded<Optional>(R"({"a":false})"));
}

TEST(JSONDecoder, decodesTextsWithTheirEscapes) {
  EXPECT_EQ(field(R"({"a":"line\nbreak \"quoted\" \u00e9 \ud83d\ude00 \u2014"})"),
            "line\nbreak \"quoted\" \xC3\xA9 \xF0\x9F\x98\x80 \xE2\x80\x94");
  EXPECT_EQ(field(R"({"a":"nul\u0000inside"})"), std::string("nul\0inside", 10));
}

// The grammar sets no bound on digits or exponent, so these are valid JSON. Range matters only
// once a field wants a number.
TEST(JSONDecoder, outOfRangeNumbersAreValidTextThatFailsOnlyInAField) {
  const char* numbers[] = {
      "1e400",
      "-1e400",
      "123456789012345678901234567890",
      "-123456789012345678901234567890",
      "1e-400",
      "18446744073709551616",
      "-9223372036854775809",
      "1e999999999999",
  };
  for (const char* number : numbers) {
    EXPECT_EQ(field(withIgnored(number)), "kept") << number;
    EXPECT_EQ(field(withIgnored(std::string("[") + number + "," + number + "]")), "kept");
  }
  // A long integer written out in digits, beyond the double range too.
  EXPECT_EQ(field(withIgnored("1" + std::string(400, '0'))), "kept");
}

// The value decides, not the spelling: 1e2 and 100.0 are 100, and 1e-400 becomes 0. The largest
// value must not pass through a double, which would round 9223372036854775807 up to
// 9223372036854775808, one past the range.
TEST(JSONDecoder, integersDecodeOnlyWhenTheirValueFitsInt64) {
  constexpr auto max = std::numeric_limits<std::int64_t>::max();
  constexpr auto min = std::numeric_limits<std::int64_t>::min();
  const std::pair<std::string, std::optional<std::int64_t>> cases[] = {
      {"42", 42},
      {"-0", 0},
      {"9223372036854775807", max},
      {"-9223372036854775808", min},
      {"1e2", 100},
      {"100.0", 100},
      {"9223372036854775808", std::nullopt},
      {"-9223372036854775809", std::nullopt},
      {"18446744073709551615", std::nullopt},
      {"123456789012345678901234567890", std::nullopt},
      {"-123456789012345678901234567890", std::nullopt},
      {"1.5", std::nullopt},
      {"1e400", std::nullopt},
      {"1e-400", 0},
      {"\"1\"", std::nullopt},
      {"true", std::nullopt},
  };
  for (const auto& [number, expected] : cases) {
    const auto record = decoded<Required<std::int64_t>>(R"({"a":)" + number + "}");
    EXPECT_EQ(record ? std::optional(record->a) : std::nullopt, expected) << number;
  }
}

// Integers too long for 64 bits are taken as the nearest double, but 1e400 is refused rather than
// turned into infinity.
TEST(JSONDecoder, doublesTakeEveryFiniteNumber) {
  const std::pair<std::string, std::optional<double>> cases[] = {
      {"0.25", 0.25},
      {"-3", -3.0},
      {"18446744073709551615", 18446744073709551615.0},
      {"123456789012345678901234567890", 123456789012345678901234567890.0},
      {"-123456789012345678901234567890", -123456789012345678901234567890.0},
      {"1e308", 1e308},
      {"1e-400", 0.0},
      {"1e400", std::nullopt},
      {"-1e400", std::nullopt},
      {"1" + std::string(400, '0'), std::nullopt},
      {"null", std::nullopt},
  };
  for (const auto& [number, expected] : cases) {
    const auto record = decoded<Required<double>>(R"({"a":)" + number + "}");
    EXPECT_EQ(record ? std::optional(record->a) : std::nullopt, expected) << number;
  }
}

// An unread 1e400 stands before the array and a text spelling the same after it; neither may
// change the numbers between, nor the tiny element its neighbours.
TEST(JSONDecoder, anOutOfRangeNumberLeavesTheOthersAsWritten) {
  const auto record = decoded<Required<std::vector<double>>>(
      R"({"z":1e400,"a":[1,1e-400,-2.5,123456789012345678901234567890,7],"b":"1e400"})");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->a, (std::vector<double>{1, 0, -2.5, 123456789012345678901234567890.0, 7}));
}

// Elements are not converted: 0 is no false, and an object with the key "0" is no array.
TEST(JSONDecoder, arraysDecodeElementByElementAndOneBadElementFailsAll) {
  EXPECT_EQ(decoded<std::vector<std::string>>(R"(["x","y",""])"),
            (std::vector<std::string>{"x", "y", ""}));
  EXPECT_EQ(decoded<std::vector<std::string>>("[]"), std::vector<std::string>{});
  EXPECT_EQ(decoded<std::vector<std::string>>(R"(["x",1,"z"])"), std::nullopt);
  EXPECT_EQ(decoded<std::vector<std::string>>(R"({"0":"x"})"), std::nullopt);
  EXPECT_EQ(decoded<std::vector<bool>>("[true,false]"), (std::vector<bool>{true, false}));
  EXPECT_EQ(decoded<std::vector<bool>>("[true,0]"), std::nullopt);
}

}  // namespace
