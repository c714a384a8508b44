/*
 * Checks how a Bundle turns the bytes of en.lproj/Localizable.strings into lookups, and how
 * localizedFormat puts a number into a text. The string tables are written into a temporary
 * folder, a Bundle is made on that folder, and localizedString is compared with the expected
 * UTF-8. A lookup that finds nothing gives back its key, so a rejected or absent table shows up as
 * a key returned unchanged.
 */
#include "foundation/Bundle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "support/ScopedEnvironment.h"
#include "support/TemporaryDirectory.h"

namespace {

using foundation::Bundle;
using testsupport::TemporaryDirectory;

// A bundle whose string table holds exactly these bytes.
class StringTable {
 public:
  // Binary mode and streaming a std::string keep every byte, NULs included, which the UTF-16
  // tables need. The stream is a temporary, so the file is closed at the end of the statement,
  // before a Bundle can read it.
  explicit StringTable(const std::string& bytes) {
    const auto folder = directory_.path() / "en.lproj";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Localizable.strings", std::ios::binary) << bytes;
  }

  Bundle bundle() const { return Bundle(directory_.path()); }
  std::string operator[](std::string_view key) const { return bundle().localizedString(key); }

 private:
  TemporaryDirectory directory_;
};

TEST(Bundle, readsTheEntriesOfItsStringTable) {
  const StringTable table(R"(/* Name of the widget in the widget gallery. */
"widget.gallery_name" = "Today";
// A line comment
"quoted" = "line\nbreak \"quoted\" tab\t back\\slash";
unquoted_key = unquoted.value;
"same";
"unicode" = "\U00e9 \u2014 \UD83D\UDE00";
"octal" = "\101\102";
"raw" = "Grüße";
"twice" = "first";
"twice" = "second";
"%lld" = "%lld";
)");
  // The table is a raw string, so its escapes reach the parser as backslashes, while the ones here
  // are resolved by C++. \UD83D\UDE00 is a surrogate pair for U+1F600, hence the four bytes F0 9F
  // 98 80, and octal 101 is 65, the letter A. Of two entries with one key, the later wins.
  const std::pair<const char*, std::string> cases[] = {
      {"widget.gallery_name", "Today"},
      {"quoted", "line\nbreak \"quoted\" tab\t back\\slash"},
      {"unquoted_key", "unquoted.value"},
      {"same", "same"},
      {"unicode", "\xC3\xA9 \xE2\x80\x94 \xF0\x9F\x98\x80"},
      {"octal", "AB"},
      {"raw", "Grüße"},
      {"twice", "second"},
      {"%lld", "%lld"},
  };
  for (const auto& [key, expected] : cases) EXPECT_EQ(table[key], expected) << key;
}

TEST(Bundle, aKeyWithoutEntryStandsForItself) {
  const StringTable table(R"("known" = "Known";)");
  EXPECT_EQ(table["unknown"], "unknown");
  EXPECT_EQ(table["Known"], "Known");  // keys are exact
  EXPECT_EQ(table[""], "");
}

// The text as UTF-16 with its byte-order mark.
std::string utf16(std::u16string_view text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  // Characters beyond U+FFFF are already two units in the view, so each unit is simply split:
  // U+00E9 gives 00 E9 in big-endian order and E9 00 in little-endian. Building the pair from a
  // braced list keeps a zero byte as a character.
  for (const char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

TEST(Bundle, readsBracedTablesAndUtf16WithByteOrderMark) {
  EXPECT_EQ(StringTable(R"({ "k" = "braced"; })")["k"], "braced");
  // EF BB BF is the byte-order mark in UTF-8; it must not become part of the first token.
  EXPECT_EQ(StringTable("\xEF\xBB\xBF\"k\" = \"bom\";")["k"], "bom");
  for (const bool bigEndian : {false, true}) {
    EXPECT_EQ(StringTable(utf16(u"\"k\" = \"wide \u00e9 \U0001F600\";", bigEndian))["k"],
              "wide \xC3\xA9 \xF0\x9F\x98\x80");
  }
}

TEST(Bundle, aMalformedTableHasNoEntriesAtAll) {
  // Each table has a sound "good" entry ahead of its fault, so getting "good" instead of "Good"
  // proves that entries already read are dropped too. The last one ends in the unit D800, a lone
  // surrogate, then a quote and a semicolon; the length 6 is spelled out because a C string would
  // end at its first zero byte.
  const std::string malformed[] = {
      R"("good" = "Good"; "bad" = "Bad")",         // missing semicolon
      R"("good" = "Good"; /* unterminated)",       // open comment
      R"("good" = "Good"; "open = "x";)",          // the string runs to the end
      R"("good" = "Good"; "bad" = "\u12";)",       // short escape
      R"("good" = "Good"; "bad" = "\UD83D";)",     // lone surrogate
      R"({ "good" = "Good";)",                     // open brace
      R"("good" = "Good"; } )",                    // stray brace
      "\"good\" = \"Good\"; \"bad\" = \"\xFF\";",  // not UTF-8
      utf16(u"\"good\" = \"Good\"; \"bad\" = \"", false) + std::string("\x00\xD8\"\x00;\x00", 6),
  };
  for (const std::string& bytes : malformed) {
    EXPECT_EQ(StringTable(bytes)["good"], "good") << testing::PrintToString(bytes);
  }
}

TEST(Bundle, noTableMeansNoEntries) {
  const TemporaryDirectory empty;
  EXPECT_EQ(Bundle(empty.path()).localizedString("widget.gallery_name"), "widget.gallery_name");
  // A folder now stands where the file belongs: the path exists but cannot be read as a table.
  std::filesystem::create_directories(empty.path() / "en.lproj" / "Localizable.strings");
  EXPECT_EQ(Bundle(empty.path()).localizedString("widget.gallery_name"), "widget.gallery_name");
}

TEST(Bundle, mainTakesItsResourcesFromTheEnvironmentWhenSet) {
  // Declared before the variable, so it is destroyed after it and the folder exists for as long as
  // the variable names it.
  const StringTable table(R"("widget.gallery_name" = "From the environment";)");
  const testsupport::ScopedEnvironment resources("PALLOWYN_BUNDLE_RESOURCES",
                                                 table.bundle().resourcePath().string());
  EXPECT_EQ(Bundle::main().resourcePath(), table.bundle().resourcePath());
  EXPECT_EQ(Bundle::main().localizedString("widget.gallery_name"), "From the environment");
}

TEST(Bundle, localizedFormatPutsTheNumberInForLld) {
  constexpr auto min = std::numeric_limits<std::int64_t>::min();
  // The single argument fills every %lld, and other specifiers, even a lone % at the end, are
  // copied as they stand. The minimum is the edge case of printing, since its magnitude,
  // 9223372036854775808, does not fit in an int64_t.
  const std::tuple<const char*, std::int64_t, std::string> cases[] = {
      {"%lld", 3, "3"},
      {"%lld done", -12, "-12 done"},
      {"%lld of %lld", 5, "5 of 5"},
      {"100%% at %lld", 7, "100% at 7"},
      {"%lld", min, "-9223372036854775808"},
      {"%d %@ %s %ld %", 1, "%d %@ %s %ld %"},  // only %lld and %% are read
      {"no placeholder", 9, "no placeholder"},
      {"", 9, ""},
  };
  for (const auto& [format, argument, expected] : cases) {
    EXPECT_EQ(foundation::localizedFormat(format, argument), expected) << format;
  }
}

}  // namespace
