// UTF-16 texts of binary plists in UTF-8: the conversion that copies runs of ASCII at once must
// give what converting unit by unit gives, wherever the runs start and end.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Utf16Text.h"
#include "Utf8.h"

namespace {

std::string bigEndian(const std::vector<char16_t>& units) {
  std::string bytes;
  for (const char16_t unit : units) {
    bytes += char(unit >> 8);
    bytes += char(unit & 0xFF);
  }
  return bytes;
}

// One unit at a time: a surrogate pair is one scalar, any other unit is its own.
std::string unitByUnit(const std::vector<char16_t>& units) {
  namespace utf16 = foundation::utf16;
  std::string text;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (utf16::isHighSurrogate(units[i]) && i + 1 < units.size() &&
        utf16::isLowSurrogate(units[i + 1])) {
      foundation::utf8::append(text, utf16::fromSurrogatePair(units[i], units[i + 1]));
      ++i;
    } else {
      foundation::utf8::append(text, units[i]);
    }
  }
  return text;
}

TEST(Utf16Text, givesWhatConvertingUnitByUnitGives) {
  // Mostly ASCII, as texts are, with every kind of unit among it.
  const char16_t others[] = {0x0000, 0x007F, 0x0080, 0x00E9, 0x07FF, 0x0800, 0x4E2D,
                             0xFFFF, 0xD83D, 0xDE00, 0xDBFF, 0xDC00, 0x0100, 0x8000};
  std::mt19937 random(7);
  for (const std::size_t length : {0, 1, 3, 4, 5, 7, 8, 9, 31, 64, 8'191, 8'193, 40'000}) {
    for (int round = 0; round < 20; ++round) {
      std::vector<char16_t> units(length);
      const unsigned density = 1 + random() % 40;  // one unit in `density` is not ASCII
      for (char16_t& unit : units) {
        unit = random() % density == 0 ? others[random() % std::size(others)]
                                       : char16_t(0x20 + random() % 0x5F);
      }
      const std::string bytes = bigEndian(units);
      ASSERT_EQ(foundation::utf16::toUtf8(bytes), unitByUnit(units))
          << "length " << length << ", round " << round;
    }
  }
}

TEST(Utf16Text, keepsTheRoomAskedForBehindTheText) {
  for (const std::size_t length : {0, 5, 100'000}) {
    const std::string text =
        foundation::utf16::toUtf8(bigEndian(std::vector<char16_t>(length, u'\u00e9')), 64);
    EXPECT_EQ(text.size(), 2 * length);
    EXPECT_GE(text.capacity() - text.size(), 64u);
  }
}

TEST(Utf16Text, ignoresAnOddLastByte) {
  EXPECT_EQ(foundation::utf16::toUtf8(std::string("\0a\0", 3)), "a");
}

}  // namespace
