#include "foundation/String.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using foundation::CharacterSet;
using foundation::StringEncoding;

// Trimming, checked against the range that trimming keeps.
std::string trimmed(std::string_view text) {
  std::string copy = foundation::trimmingCharacters(text, CharacterSet::whitespacesAndNewlines);
  EXPECT_EQ(foundation::trimmedRange(text, CharacterSet::whitespacesAndNewlines), copy);
  return copy;
}

TEST(String, dataGivesTheBytesOfValidUtf8) {
  const char* valid[] = {
      "", "plain", "Caf\xC3\xA9", "\xE2\x80\x94", "\xF0\x9F\xA7\xB9", "\xF4\x8F\xBF\xBF"};
  for (const char* text : valid) {
    EXPECT_EQ(foundation::data(text, StringEncoding::utf8, false), std::string(text)) << text;
  }
}

TEST(String, dataGivesNoBytesForIllFormedUtf8) {
  const char* invalid[] = {
      "\xFF",              // never a UTF-8 byte
      "\xC3",              // truncated
      "\xC0\xAF",          // overlong
      "\xED\xA0\x80",      // a surrogate
      "\xF4\x90\x80\x80",  // above U+10FFFF
      "ok\x80",            // stray continuation
  };
  for (const char* text : invalid) {
    EXPECT_EQ(foundation::data(text, StringEncoding::utf8, false), std::nullopt);
  }
}

TEST(String, lossyDataReplacesEachIllFormedSequence) {
  EXPECT_EQ(foundation::data("a\xFF"
                             "b\xC3",
                             StringEncoding::utf8, true),
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD");
}

TEST(String, trimsTheWhitespaceAndNewlineSetAtBothEnds) {
  // Every member of the set, alone and around a word.
  const char* members[] = {
      "\t",           "\n", "\v", "\f", "\r", " ",
      "\xC2\x85",      // U+0085
      "\xC2\xA0",      // U+00A0
      "\xE1\x9A\x80",  // U+1680
      "\xE2\x80\x80",  // U+2000
      "\xE2\x80\x8A",  // U+200A
      "\xE2\x80\x8B",  // U+200B zero-width space
      "\xE2\x80\xA8",  // U+2028
      "\xE2\x80\xA9",  // U+2029
      "\xE2\x80\xAF",  // U+202F
      "\xE2\x81\x9F",  // U+205F
      "\xE3\x80\x80",  // U+3000
  };
  for (const char* member : members) {
    SCOPED_TRACE(testing::PrintToString(std::string(member)));
    EXPECT_EQ(trimmed(member), "");
    EXPECT_EQ(trimmed(std::string(member) + "Laundry" + member), "Laundry");
    EXPECT_EQ(trimmed(std::string("a") + member + "b"), std::string("a") + member + "b");
  }
}

TEST(String, keepsCharactersOutsideTheSet) {
  const char* outsiders[] = {
      "\x1C",         "\x1D", "\x1E", "\x1F",  // information separators
      "\x08",                                  // backspace
      "\xEF\xBB\xBF",                          // U+FEFF
      "\xE2\x80\x8C",                          // U+200C, just past the zero-width space
      "\xE1\xA0\x8E",                          // U+180E
      "\xE2\x80\x8D",                          // U+200D
      "\xC2\x84",                              // U+0084, just before U+0085
      "\xFF",                                  // not UTF-8 at all
  };
  for (const char* outsider : outsiders) {
    const std::string text = std::string(outsider) + " x " + outsider;
    EXPECT_EQ(trimmed(text), text) << testing::PrintToString(text);
  }
}

TEST(String, trimsManyAndMixedMembers) {
  EXPECT_EQ(trimmed(" \t\r\n\xE2\x80\x8B Clean kitchen \xE3\x80\x80\n"), "Clean kitchen");
  EXPECT_EQ(trimmed("   "), "");
  EXPECT_EQ(trimmed(""), "");
  // Visible ASCII at only one end still trims the other.
  EXPECT_EQ(trimmed("Mop \xC2\xA0"), "Mop");
  EXPECT_EQ(trimmed("\xE2\x80\x8BMop"), "Mop");
  EXPECT_EQ(trimmed("!\t\x7F"), "!\t\x7F");
}

TEST(String, replacesEveryOccurrence) {
  struct Case {
    const char* text;
    const char* of;
    const char* with;
    const char* expected;
  };
  const Case cases[] = {
      {"+%{count} more", "%{count}", "3", "+3 more"},
      {"%{count}/%{count}", "%{count}", "12", "12/12"},
      {"no placeholder", "%{count}", "3", "no placeholder"},
      {"aaa", "aa", "b", "ba"},  // left to right, no overlaps
      {"abc", "", "x", "abc"},   // an empty target changes nothing
      {"%{count}", "%{count}", "%{count}%{count}", "%{count}%{count}"},  // no rescanning
      {"", "x", "y", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(foundation::replacingOccurrences(c.text, c.of, c.with), c.expected) << c.text;
  }
}

TEST(String, decimalTextOfIntegers) {
  EXPECT_EQ(foundation::decimalText(0), "0");
  EXPECT_EQ(foundation::decimalText(-42), "-42");
  EXPECT_EQ(foundation::decimalText(std::numeric_limits<std::int64_t>::max()),
            "9223372036854775807");
  EXPECT_EQ(foundation::decimalText(std::numeric_limits<std::int64_t>::min()),
            "-9223372036854775808");
}

}  // namespace
