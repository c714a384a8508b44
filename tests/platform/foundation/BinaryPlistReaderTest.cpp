// The binary plist reader against libplist, whose reading it replaces: files that libplist's own
// writer makes from generated trees must read as libplist reads them, and hand-written objects
// as the format means them, also where libplist reads them otherwise.

#include <gtest/gtest.h>
#include <plist/plist.h>
#include <simdjson.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "PlistConversion.h"
#include "PreferencesFile.h"
#include "support/PreferencesFile.h"

namespace {

using namespace std::literals;
using foundation::Date;
using foundation::PropertyList;
using testsupport::BinaryPlist;

using Node = std::unique_ptr<std::remove_pointer_t<plist_t>, decltype(&plist_free)>;

// Trees of every kind that libplist writes and reads back right. Values come from small pools
// so that the same value recurs, which libplist's writer stores once and references again.
class TreeGenerator {
 public:
  explicit TreeGenerator(std::uint64_t seed) : random_(seed) {}

  plist_t dictionary(int depth, std::size_t maxEntries = 12) {
    plist_t node = plist_new_dict();
    const std::size_t entries = below(maxEntries + 1);
    for (std::size_t i = 0; i < entries; ++i) {
      plist_dict_set_item(node, pick(keys_).c_str(), value(depth + 1));
    }
    return node;
  }

  // A dictionary with a long array of long texts: a file over 64 KiB, whose offsets take three
  // bytes and whose references two.
  plist_t large() {
    plist_t node = dictionary(0);
    plist_t array = plist_new_array();
    for (int i = 0; i < 700; ++i) {
      plist_array_append_item(array, plist_new_string(text(100 + below(200)).c_str()));
    }
    plist_dict_set_item(node, "large", array);
    return node;
  }

 private:
  std::size_t below(std::size_t bound) { return std::size_t(random_() % bound); }

  template <typename T>
  const T& pick(const std::vector<T>& pool) {
    return pool[below(pool.size())];
  }

  // ASCII, Latin, CJK and emoji, each of them in UTF-8, none of them U+0000.
  std::string text(std::size_t length) {
    static const char* const pieces[] = {"a",
                                         "Z",
                                         " ",
                                         "\"",
                                         "\\",
                                         "\x7f",
                                         "\xc3\xa9",
                                         "\xe4\xb8\xad",
                                         "\xef\xbf\xbd",
                                         "\xf0\x9f\x98\x80"};
    const bool ascii = below(2) == 0;
    std::string out;
    for (std::size_t i = 0; i < length; ++i) out += pieces[below(ascii ? 6 : 10)];
    return out;
  }

  plist_t integer() {
    switch (below(6)) {
      case 0:
        return plist_new_uint(below(256));
      case 1:
        return plist_new_uint(256 + below(65'536 - 256));
      case 2:
        return plist_new_uint(65'536 + (random_() & 0xFFFF'FFFF));
      case 3:
        return plist_new_uint(random_() >> 1);  // up to 2^63 - 1
      case 4:
        return plist_new_uint(std::uint64_t(-std::int64_t(1 + below(1'000'000))));
      default:
        return plist_new_uint(random_());  // any 64 bits, as libplist keeps them
    }
  }

  plist_t real() {
    switch (below(5)) {
      case 0:
        return plist_new_real(double(float(below(1000)) / 8));  // exact as a float too
      case 1:
        return plist_new_real(-0.0);
      case 2:
        return plist_new_real(std::numeric_limits<double>::infinity());
      default: {
        const double value = std::bit_cast<double>(random_());
        return plist_new_real(std::isnan(value) ? 1.25 : value);
      }
    }
  }

  // Whole seconds, or a fraction that both libplist's microseconds and a double hold exactly,
  // on or after 2001: the dates whose reading libplist gets right.
  plist_t date() {
    const auto seconds = std::int32_t(random_() % std::uint64_t(INT32_MAX));
    if (below(2) == 0) return plist_new_date(-seconds, 0);
    return plist_new_date(seconds, std::int32_t(15'625 * below(64)));
  }

  plist_t value(int depth) {
    const std::size_t kinds = depth < 4 ? 10 : 8;
    switch (below(kinds)) {
      case 0:
        return plist_new_bool(below(2));
      case 1:
        return integer();
      case 2:
        return real();
      case 3:
        return date();
      case 4: {
        std::string bytes(below(40), '\0');
        for (char& byte : bytes) byte = char(random_());
        return plist_new_data(bytes.data(), bytes.size());
      }
      case 5:
      case 6:
        return plist_new_string(pick(texts_).c_str());
      case 7:
        return plist_new_uid(below(2) == 0 ? below(300) : random_() & 0xFFFF'FFFF);
      case 8: {
        plist_t array = plist_new_array();
        const std::size_t elements = below(12);
        for (std::size_t i = 0; i < elements; ++i) plist_array_append_item(array, value(depth + 1));
        return array;
      }
      default:
        return dictionary(depth);
    }
  }

  std::mt19937_64 random_;
  std::vector<std::string> texts_{"",       "Mop",    "Laundry", text(3),  text(3),
                                  text(14), text(15), text(16),  text(40), text(300)};
  std::vector<std::string> keys_{"k", "velchores_total", "x", text(2), text(5), text(20)};
};

std::string binaryOf(plist_t root) {
  char* bytes = nullptr;
  std::uint32_t length = 0;
  plist_to_bin(root, &bytes, &length);
  std::string file(bytes, length);
  plist_to_bin_free(bytes);
  return file;
}

// libplist's reading of the file, as the preferences were read before.
PropertyList libplistReading(const std::string& file) {
  plist_t root = nullptr;
  plist_from_bin(file.data(), std::uint32_t(file.size()), &root);
  const Node owned(root, &plist_free);
  return root ? foundation::propertyListOf(root) : PropertyList{};
}

// Every text value has the room behind it that the JSON decoder needs to parse it in place.
bool textsArePadded(const PropertyList::Dictionary& dictionary);
bool textsArePadded(const PropertyList& object) {
  if (const auto* text = std::get_if<std::string>(&object.value)) {
    return text->capacity() - text->size() >= simdjson::SIMDJSON_PADDING;
  }
  if (const auto* array = std::get_if<PropertyList::Array>(&object.value)) {
    return std::all_of(array->begin(), array->end(),
                       [](const PropertyList& element) { return textsArePadded(element); });
  }
  if (const auto* dictionary = std::get_if<PropertyList::Dictionary>(&object.value)) {
    return textsArePadded(*dictionary);
  }
  return true;
}
bool textsArePadded(const PropertyList::Dictionary& dictionary) {
  return std::all_of(dictionary.begin(), dictionary.end(),
                     [](const auto& entry) { return textsArePadded(entry.second); });
}

std::uint64_t trailerField(const std::string& file, std::size_t at, std::size_t size) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < size; ++i) value = value << 8 | std::uint8_t(file[at + i]);
  return value;
}

TEST(BinaryPlistReader, readsWhatLibplistWritesAsLibplistReadsIt) {
  std::set<std::uint64_t> offsetSizes, refSizes;
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    TreeGenerator generator(seed);
    const Node root(seed % 40 == 0 ? generator.large() : generator.dictionary(0), &plist_free);
    const std::string file = binaryOf(root.get());
    SCOPED_TRACE("seed " + std::to_string(seed));
    const PropertyList expected = libplistReading(file);
    ASSERT_TRUE(std::holds_alternative<PropertyList::Dictionary>(expected.value));
    const PropertyList::Dictionary read = foundation::preferences::parse(file);
    EXPECT_EQ(PropertyList{read}, expected);
    EXPECT_TRUE(textsArePadded(read));

    const std::size_t trailer = file.size() - 32;
    offsetSizes.insert(trailerField(file, trailer + 6, 1));
    refSizes.insert(trailerField(file, trailer + 7, 1));
  }
  // The files cover the widths of offsets and references.
  EXPECT_TRUE(offsetSizes.contains(1) && offsetSizes.contains(2) && offsetSizes.contains(3));
  EXPECT_TRUE(refSizes.contains(1) && refSizes.contains(2));
}

TEST(BinaryPlistReader, readsAnObjectSharedByManyReferencesAtEachOfThem) {
  const Node root(plist_new_dict(), &plist_free);
  plist_t array = plist_new_array();
  for (int i = 0; i < 50; ++i) {
    plist_array_append_item(array, plist_new_string("Laundry \xc3\xa9"));
    plist_array_append_item(array, plist_new_uint(70'000));
  }
  plist_dict_set_item(root.get(), "list", array);
  plist_dict_set_item(root.get(), "count", plist_new_uint(70'000));
  const std::string file = binaryOf(root.get());
  // The dictionary, its array, its two keys, one text and one integer.
  ASSERT_EQ(trailerField(file, file.size() - 24, 8), 6u) << "libplist no longer shares objects";
  const PropertyList::Dictionary read = foundation::preferences::parse(file);
  EXPECT_EQ(PropertyList{read}, libplistReading(file));
  EXPECT_EQ(std::get<PropertyList::Array>(read.at("list").value).size(), 100u);
  EXPECT_TRUE(textsArePadded(read));
}

// {"k": <value>}, its value as written.
std::string holding(const std::string& value) {
  return BinaryPlist::dictionaryOf({{"k", value}}).bytes();
}

std::string bigEndian(std::uint64_t value, std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[size - 1 - i] = char(value >> (8 * i));
  return bytes;
}

std::string date(double sinceReference) {
  return "\x33" + bigEndian(std::bit_cast<std::uint64_t>(sinceReference), 8);
}

PropertyList uid(std::int64_t value) {
  return PropertyList{PropertyList::Dictionary{{"CF$UID", PropertyList{value}}}};
}

PropertyList text(std::string_view bytes) {
  return PropertyList{std::string(bytes)};
}

TEST(BinaryPlistReader, readsEachKindAsTheFormatMeansIt) {
  constexpr double reference = 978'307'200;  // 2001-01-01 in seconds since 1970
  const std::pair<std::string, PropertyList> cases[] = {
      {"\x08", PropertyList{false}},
      {"\x09", PropertyList{true}},
      {"\x10\xff", PropertyList{std::int64_t{255}}},
      {"\x11\xff\xff", PropertyList{std::int64_t{65'535}}},
      {"\x12\xff\xff\xff\xff", PropertyList{std::int64_t{4'294'967'295}}},
      {BinaryPlist::integer64(-5), PropertyList{std::int64_t{-5}}},
      {"\x22" + bigEndian(std::bit_cast<std::uint32_t>(0.1f), 4), PropertyList{double(0.1f)}},
      {BinaryPlist::real(-2.5), PropertyList{-2.5}},
      {date(0), PropertyList{Date{reference}}},
      {date(1.5), PropertyList{Date{reference + 1.5}}},
      {"\x40", PropertyList{PropertyList::Bytes{}}},
      {BinaryPlist::marker(0x4, 20) + std::string(20, '\xAB'),
       PropertyList{PropertyList::Bytes{std::string(20, '\xAB')}}},
      {BinaryPlist::ascii(""), text("")},
      {BinaryPlist::ascii("\x80\xff"
                          "A"),
       text("\x80\xff"
            "A")},  // kept as the file holds it
      {BinaryPlist::ascii("a\0b"s), text("a\0b"sv)},
      {BinaryPlist::utf16(u"a\0b"sv), text("a\0b"sv)},
      {BinaryPlist::utf16(u"\u00e9\u4e2d\U0001F600"), text("\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80")},
      // A lone surrogate keeps the three bytes of its code point; a pair after it still pairs.
      {BinaryPlist::utf16(u"\xD800\xD800\xDC00"), text("\xed\xa0\x80\xf0\x90\x80\x80")},
      {BinaryPlist::utf16(u"\xD800x\xDC00"), text("\xed\xa0\x80x\xed\xb0\x80")},
      {BinaryPlist::utf16(u"abc\xDBFF"), text("abc\xed\xaf\xbf")},
      {"\x80\x07", uid(7)},
      {"\x82\x01\x02\x03", uid(0x010203)},
      {"\x83" + bigEndian(0xFFFF'FFFF, 4), uid(0xFFFF'FFFF)},
      // Of a longer UID, only the last 8 bytes count, as libplist reads it.
      {"\x8f" + std::string(8, '\xff') + bigEndian(7, 8), uid(7)},
      {"\xC2\x00\x01\x00\x01"s, PropertyList{PropertyList::Array{text("k"), text("k")}}},  // a set
  };
  for (const auto& [object, expected] : cases) {
    const auto read = foundation::preferences::parse(holding(object));
    ASSERT_TRUE(read.contains("k")) << testing::PrintToString(object);
    EXPECT_EQ(read.at("k"), expected) << testing::PrintToString(object);
  }
}

TEST(BinaryPlistReader, readsRightWhereLibplistDidNot) {
  constexpr double reference = 978'307'200;
  const std::pair<std::string, PropertyList> cases[] = {
      // libplist cut dates to whole microseconds, turned the fraction of dates before 2001 the
      // wrong way, and wrapped dates more than 68 years from 2001 around.
      {date(0.1234567), PropertyList{Date{reference + 0.1234567}}},
      {date(-1.5), PropertyList{Date{reference - 1.5}}},
      {date(2'147'483'648.0), PropertyList{Date{reference + 2'147'483'648.0}}},
      {date(-1e10), PropertyList{Date{reference - 1e10}}},
      // libplist read no file holding an empty UTF-16 text.
      {"\x60", text("")},
  };
  for (const auto& [object, expected] : cases) {
    const auto read = foundation::preferences::parse(holding(object));
    ASSERT_TRUE(read.contains("k")) << testing::PrintToString(object);
    EXPECT_EQ(read.at("k"), expected) << testing::PrintToString(object);
  }
  const auto emptyKey =
      foundation::preferences::parse(BinaryPlist::dictionaryOf({{"", "\x09"}}).bytes());
  EXPECT_EQ(emptyKey.at(""), PropertyList{true});
}

TEST(BinaryPlistReader, filesHoldingWhatNoReaderTakesHoldNoKeys) {
  BinaryPlist nullInArray;
  nullInArray.add(nullInArray.dictionary(1, 2));
  nullInArray.add(BinaryPlist::ascii("velchores_total"));
  nullInArray.add(nullInArray.array({3, 4}));
  nullInArray.add(BinaryPlist::integer(5));
  nullInArray.add("\x00"s);
  BinaryPlist integerKey = BinaryPlist::dictionaryOf({{"velchores_total", "\x09"}});
  integerKey.objects[1] = BinaryPlist::integer(5);
  BinaryPlist dataKey = BinaryPlist::dictionaryOf({{"velchores_total", "\x09"}});
  dataKey.objects[1] = "\x41k";
  BinaryPlist topSet;
  topSet.add("\xC1\x01");
  topSet.add(BinaryPlist::ascii("velchores_total"));

  const std::pair<const char*, std::string> cases[] = {
      {"null", holding("\x00"s)},
      {"fill", holding("\x0f")},
      {"null among other values", nullInArray.bytes()},
      {"real of 1 byte", holding("\x20\x01")},
      {"real of 2 bytes", holding("\x21\x01\x02")},
      {"UID of 2^32", holding("\x84" + bigEndian(0x1'0000'0000, 5))},
      {"integer key", integerKey.bytes()},
      {"data key", dataKey.bytes()},
      {"top-level set", topSet.bytes()},
  };
  for (const auto& [name, file] : cases) {
    EXPECT_TRUE(foundation::preferences::parse(file).empty()) << name;
  }
}

}  // namespace
