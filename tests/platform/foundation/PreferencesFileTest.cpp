// Preferences files that no app would write: each must open as defaults without keys (or with
// the keys it really holds), quickly, without crashing or exhausting the process.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/UserDefaults.h"
#include "support/PreferencesFile.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryDirectory.h"

namespace {

using foundation::PropertyList;
using foundation::UserDefaults;
using testsupport::BinaryPlist;
using testsupport::PlistFormat;

// The helpers write under this name and withSuiteName opens it, so both must use this constant.
// With two names a test would open a missing file, which also holds no keys, and the checks for
// emptiness would pass for nothing.
constexpr const char* kSuite = "group.velchores.test";

// {"velchores_total": <value>} with the value at object 2.
BinaryPlist totalHolding(std::string value) {
  // Objects are numbered in the order they are added: 0 is the dictionary, 1 its key, 2 its value.
  // dictionary(1, 2) names the last two before they exist, so a test can later put something else
  // in objects[1] or objects[2] and the references still hold.
  BinaryPlist plist;
  plist.add(plist.dictionary(1, 2));
  plist.add(BinaryPlist::ascii("velchores_total"));
  plist.add(std::move(value));
  return plist;
}

// Gives each test an empty container of its own and points PALLOWYN_GROUP_CONTAINER at it, so that
// the bytes written by open() lie where UserDefaults looks for the suite.
class PreferencesFile : public testing::Test {
 protected:
  // For tests that put something other than given bytes in the file's place, or change the file
  // after it was written.
  std::filesystem::path path() const {
    return testsupport::preferencesPath(container_.path(), kSuite);
  }

  // Writes the file and reads it back through UserDefaults. The loops below call it many times in
  // one test and count on each call replacing the bytes of the call before.
  PropertyList::Dictionary open(std::string_view bytes) {
    testsupport::writePreferencesBytes(container_.path(), kSuite, bytes);
    return contents();
  }

  // Every key that the defaults hold, read through the only public door.
  PropertyList::Dictionary contents() const {
    // The suite is opened anew at each call, because a UserDefaults keeps what it read when it was
    // opened and would not see a file changed since.
    const auto defaults = UserDefaults::withSuiteName(kSuite);
    EXPECT_TRUE(defaults) << "a missing or broken file must not refuse the suite";
    PropertyList::Dictionary found;
    // A key under another name does not show in the result, so a fixture that must prove the
    // absence of keys has to use one of these three, or ask the defaults itself as the surrogate
    // test does.
    for (const char* key : {"velchores_total", "k", "list"}) {
      if (const auto value = defaults->object(key)) found.emplace(key, *value);
    }
    return found;
  }

  // Must stay declared before place_, whose initializer takes its path. Members are destroyed in
  // reverse order, so the variable stops pointing here before the directory goes.
  testsupport::TemporaryDirectory container_;
  testsupport::ScopedEnvironment place_{"PALLOWYN_GROUP_CONTAINER", container_.path().string()};
};

TEST_F(PreferencesFile, theHandWrittenFormatItselfIsRead) {
  // The fixtures below differ from this file only in the fault they show.
  EXPECT_EQ(open(totalHolding(BinaryPlist::integer(5)).bytes()),
            (PropertyList::Dictionary{{"velchores_total", PropertyList{std::int64_t{5}}}}));
}

TEST_F(PreferencesFile, unparseableOrNonDictionaryFilesHoldNoKeys) {
  // Leaves the plist element open: each case adds its own body and, except where the missing end
  // is the point, the closing tag.
  const std::string xmlHeader =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">";
  // A well-formed binary file whose only fault is its top object: object 0 is an array that holds
  // the integer at object 1.
  BinaryPlist topArray;
  topArray.add(topArray.array({1}));
  topArray.add(BinaryPlist::integer(5));
  // The names are printed when a case fails. In the markup case the bare < inside the attribute
  // value is not well-formed XML: a scanner that respects quotes sees one dict tag there, one that
  // ignores them sees a second tag begin.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"text", "velchores_total = 5"},
      {"JSON", R"({"velchores_total": 5})"},
      {"binary header only", "bplist00"},
      {"XML without end", xmlHeader + "<dict><key>velchores_total</key><integer>5</integer>"},
      {"XML top-level array", xmlHeader + "<array><integer>5</integer></array></plist>"},
      {"XML top-level text", xmlHeader + "<string>velchores_total</string></plist>"},
      {"XML top-level integer", xmlHeader + "<integer>5</integer></plist>"},
      {"XML with markup read two ways",
       xmlHeader + "<dict a=\"<\"><key>velchores_total</key><integer>5</integer></dict></plist>"},
      {"binary top-level array", topArray.bytes()},
      {"binary top-level integer",
       [] {
         // One object, the integer, which is thus also the top object. The function is called on
         // the spot because the file takes several statements to build.
         BinaryPlist plist;
         plist.add(BinaryPlist::integer(5));
         return plist.bytes();
       }()},
  };
  for (const auto& [name, bytes] : cases) EXPECT_TRUE(open(bytes).empty()) << name;
}

TEST_F(PreferencesFile, everyTruncationOfABinaryFileHoldsNoKeys) {
  const std::string whole = testsupport::plistBytes(
      {{"velchores_total", PropertyList{std::int64_t{5}}},
       {"list", PropertyList{PropertyList::Array{PropertyList{std::string("Laundry")}}}}},
      PlistFormat::binary);
  // Proves that the uncut file opens with both keys, so that the empty results below come from the
  // cut and not from a bad fixture.
  ASSERT_EQ(open(whole).size(), 2u);
  // Runs from the empty file to one that lacks just its last byte. A binary property list is read
  // from the trailer in its last 32 bytes, so even the smallest cut puts the wrong bytes there.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_TRUE(open(whole.substr(0, size)).empty()) << size << " of " << whole.size();
  }
}

TEST_F(PreferencesFile, corruptBytesNeverCrashTheReader) {
  const std::string whole = testsupport::plistBytes(
      {{"velchores_total", PropertyList{std::int64_t{5}}},
       {"list", PropertyList{PropertyList::Array{PropertyList{std::string("Laundry")},
                                                 PropertyList{true}}}}},
      PlistFormat::binary);
  // Each open must return, and the suite stay open; under the sanitizers, without a memory
  // error.
  for (std::size_t at = 0; at < whole.size(); ++at) {
    // In an object's marker byte the high half is the kind and the low half the count, so these
    // values can change either or both. In an offset or a length they give very small and very
    // large numbers.
    for (const char replacement : {'\x00', '\x0F', '\x7F', '\xFF'}) {
      std::string corrupt = whole;
      corrupt[at] = replacement;
      // Names the position in the message if the check inside open() fails.
      SCOPED_TRACE(at);
      // The keys found are not checked, since some changes leave a readable file: 0x7F in place of
      // a letter of "Laundry" is just another text.
      open(corrupt);
    }
  }
}

TEST_F(PreferencesFile, binaryObjectTableCyclesHoldNoKeys) {
  BinaryPlist selfArray = totalHolding("");
  // Object 2 is an array whose one element is object 2. The empty string it replaces was a
  // placeholder.
  selfArray.objects[2] = selfArray.array({2});

  BinaryPlist twoArrays = totalHolding("");
  // A cycle of two steps, 2 to 3 and back to 2, which a reader would miss if it compared an object
  // just with its own elements.
  twoArrays.objects[2] = twoArrays.array({3});
  twoArrays.add(twoArrays.array({2}));

  BinaryPlist topInItself;
  // The value of the key is object 0, so here the cycle runs through the top-level dictionary
  // itself.
  topInItself.add(topInItself.dictionary(1, 0));
  topInItself.add(BinaryPlist::ascii("velchores_total"));

  for (const BinaryPlist* plist : {&selfArray, &twoArrays, &topInItself}) {
    EXPECT_TRUE(open(plist->bytes()).empty());
  }
}

TEST_F(PreferencesFile, keysHoldingNulHoldNoKeys) {
  // A UTF-16 key "\u00e4\u0000b": libplist aborts on it. An ASCII "velchores_total\0x" it cuts
  // short, so the file would seem to hold velchores_total.
  BinaryPlist utf16 = totalHolding(BinaryPlist::integer(5));
  utf16.objects[1] = BinaryPlist::marker(0x6, 3) + std::string("\x00\xe4\x00\x00\x00b", 6);
  BinaryPlist ascii = totalHolding(BinaryPlist::integer(5));
  // The size is given because a string made from the literal alone would end at the NUL: 15
  // letters, the NUL and the x make 17.
  ascii.objects[1] = BinaryPlist::ascii(std::string("velchores_total\0x", 17));
  // The same bytes as a value are only a text, and the file opens.
  BinaryPlist asValue = totalHolding(BinaryPlist::ascii(std::string("a\0b", 3)));

  EXPECT_TRUE(open(utf16.bytes()).empty());
  EXPECT_TRUE(open(ascii.bytes()).empty());
  EXPECT_TRUE(open(asValue.bytes()).contains("velchores_total"));
}

TEST_F(PreferencesFile, aUtf16KeyWithALoneSurrogateIsNotTheKeyWithout) {
  // libplist drops the surrogate, which would make the key read as "velchores_total".
  BinaryPlist plist = totalHolding(BinaryPlist::integer(5));
  // The surrogate is the last code unit, with no second half after it, so the text has no valid
  // UTF-8 form.
  plist.objects[1] = BinaryPlist::utf16(u"velchores_total\xD800");
  const auto found = open(plist.bytes());
  EXPECT_FALSE(found.contains("velchores_total"));
  // Opened directly, since contents() does not ask for the odd key.
  const auto defaults = UserDefaults::withSuiteName(kSuite);
  // ED A0 80 is what the UTF-8 bit pattern gives for U+D800. A missing key would read as 0, so the
  // 5 shows that the value is kept under this distinct key.
  EXPECT_EQ(defaults->integer("velchores_total\xED\xA0\x80"), 5);
}

// Wrats the body in a complete document with a top-level dictionary; the body must be pairs of a
// key element and a value element.
std::string xmlHolding(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body +
         "</dict></plist>";
}

TEST_F(PreferencesFile, xmlIntegersAreDecimalAndKeepTheirSign) {
  // Stands for high * 2^64 + low, with a signed high half and an unsigned low one. For -2^63 - 1
  // that is -1 * 2^64 + 0x7FFF'FFFF'FFFF'FFFF.
  const auto wide = [](std::int64_t high, std::uint64_t low) {
    return PropertyList{PropertyList::WideInteger{high, low}};
  };
  const auto integer = [](std::int64_t value) { return PropertyList{value}; };
  // Three rules meet here: leading zeros do not mean octal, so 010 is 10; a number that fits 64
  // signed bits is a plain integer and a larger one a WideInteger; and a number beyond 128 bits
  // stops at the nearest end of the range, as the two rows of nines show.
  const std::pair<const char*, PropertyList> cases[] = {
      {"42", integer(42)},
      {"010", integer(10)},
      {"-010", integer(-10)},
      {"+5", integer(5)},
      {"+010", integer(10)},
      {"0", integer(0)},
      {"-0", integer(0)},
      {"00", integer(0)},
      {"0x10", integer(0)},  // decimal digits only: the 0, then something else
      {" 12 ", integer(12)},
      {"-9223372036854775808", integer(INT64_MIN)},
      {"-09223372036854775808", integer(INT64_MIN)},
      {"9223372036854775807", integer(INT64_MAX)},
      {"9223372036854775808", wide(0, 0x8000'0000'0000'0000)},
      {"09223372036854775808", wide(0, 0x8000'0000'0000'0000)},
      {"18446744073709551615", wide(0, ~std::uint64_t{0})},
      {"18446744073709551616", wide(1, 0)},
      {"-9223372036854775809", wide(-1, 0x7FFF'FFFF'FFFF'FFFF)},
      {"-18446744073709551616", wide(-1, 0)},
      {"999999999999999999999999999999999999999999", wide(INT64_MAX, ~std::uint64_t{0})},
      {"-999999999999999999999999999999999999999999", wide(INT64_MIN, 0)},
  };
  for (const auto& [digits, expected] : cases) {
    const auto found =
        open(xmlHolding(std::string("<key>k</key><integer>") + digits + "</integer>"));
    EXPECT_EQ(found.at("k"), expected) << digits;
  }
}

TEST_F(PreferencesFile, xmlIntegersAreDecimalWhereverTheyStand) {
  // Nested, beside a key written twice, and under keys with entities.
  const auto found = open(
      xmlHolding("<key>list</key><array><integer>010</integer><dict><key>a&amp;b</key>"
                 "<integer>-99999999999999999999</integer><key>c</key><integer>07</integer></dict>"
                 "<array/><true/></array>"
                 "<key>k</key><integer>1</integer><key>velchores_total</key><string>x</string>"
                 "<key>k</key><integer>0012</integer>"));
  // The number is -(10^20 - 1). The next multiple of 2^64 below it is -6 * 2^64, and the low half
  // is the distance up from there. The entity in the key must already be decoded to a plain &.
  const PropertyList inner{PropertyList::Dictionary{
      {"a&b", PropertyList{PropertyList::WideInteger{-6, 0x9438'A1D2'9CF0'0001}}},
      {"c", PropertyList{std::int64_t{7}}}}};
  const PropertyList list{PropertyList::Array{PropertyList{std::int64_t{10}}, inner,
                                              PropertyList{PropertyList::Array{}},
                                              PropertyList{true}}};
  EXPECT_EQ(found.at("list"), list);
  // The second k wins, and its leading zeros do not make it octal.
  EXPECT_EQ(found.at("k"), PropertyList{std::int64_t{12}});
  EXPECT_EQ(found.at("velchores_total"), PropertyList{std::string("x")});
}

TEST_F(PreferencesFile, binaryIntegersOf16BytesKeepBothHalves) {
  // The first of each pair is the signed high half, the second the unsigned low half. A value that
  // fits 64 signed bits becomes a plain integer: {-1, ~4} is -2^64 + (2^64 - 5) = -5. The value
  // 2^63 is one too large and stays wide.
  const std::pair<std::pair<std::int64_t, std::uint64_t>, PropertyList> cases[] = {
      {{0, 5}, PropertyList{std::int64_t{5}}},
      {{-1, ~std::uint64_t{4}}, PropertyList{std::int64_t{-5}}},
      {{0, 0x8000'0000'0000'0000}, PropertyList{PropertyList::WideInteger{0, 1ull << 63}}},
      {{1, 5}, PropertyList{PropertyList::WideInteger{1, 5}}},
      {{-1, 5}, PropertyList{PropertyList::WideInteger{-1, 5}}},
  };
  for (const auto& [halves, expected] : cases) {
    const auto found =
        open(totalHolding(BinaryPlist::integer128(halves.first, halves.second)).bytes());
    EXPECT_EQ(found.at("velchores_total"), expected) << halves.first << " " << halves.second;
  }
}

TEST_F(PreferencesFile, aKeyWrittenTwiceKeepsItsLastValueInBothFormats) {
  // The other values still read right: a 16-byte integer, an XML integer that libplist misreads.
  const auto binary = BinaryPlist::dictionaryOf({{"k", BinaryPlist::integer(8)},
                                                 {"velchores_total", BinaryPlist::integer128(1, 5)},
                                                 {"k", BinaryPlist::integer(99)}});
  const auto found = open(binary.bytes());
  EXPECT_EQ(found.at("k"), PropertyList{std::int64_t{99}});
  const PropertyList wide{PropertyList::WideInteger{1, 5}};
  EXPECT_EQ(found.at("velchores_total"), wide);
  // A reader that takes a leading 0 as octal, as strtoll does with base 0, would stop 099 at the
  // first 9 and give 0. Both spellings must give the last value, 99, and not the 8 before it.
  for (const char* last : {"99", "099"}) {
    const auto xml =
        open(xmlHolding("<key>k</key><integer>8</integer><key>velchores_total</key>"
                        "<integer>-0018446744073709551616</integer><key>k</key>"
                        "<integer>" +
                        std::string(last) + "</integer>"));
    EXPECT_EQ(xml.at("k"), PropertyList{std::int64_t{99}}) << last;
    const PropertyList minus2To64{PropertyList::WideInteger{-1, 0}};
    EXPECT_EQ(xml.at("velchores_total"), minus2To64) << last;
  }
}

TEST_F(PreferencesFile, absurdCountsAndOffsetsHoldNoKeys) {
  // The largest signed 64-bit number: adding a position to it, or multiplying it by an element
  // size, overflows unless it is first checked against the file's size. The dictionary case halves
  // it because each entry has two references, and 2 * (2^62 - 1) still fits.
  constexpr std::uint64_t huge = 0x7FFF'FFFF'FFFF'FFFF;
  // Holds objects 0 to 2, so an object count of 4 and a top object of 3 are each just one too
  // many. The values given to bytes() spoil single fields and leave the objects as they are.
  const BinaryPlist plain = totalHolding(BinaryPlist::integer(5));
  const std::pair<const char*, std::string> cases[] = {
      {"array count", totalHolding(BinaryPlist::marker(0xA, huge)).bytes()},
      {"dictionary count", totalHolding(BinaryPlist::marker(0xD, huge / 2)).bytes()},
      {"text length", totalHolding(BinaryPlist::marker(0x5, huge) + "x").bytes()},
      {"UTF-16 length", totalHolding(BinaryPlist::marker(0x6, huge) + "xx").bytes()},
      {"data length", totalHolding(BinaryPlist::marker(0x4, huge) + "x").bytes()},
      {"count as a 16-byte integer",
       totalHolding(std::string("\xAF\x14") + std::string(16, '\xFF')).bytes()},
      {"object count", plain.bytes({.objectCount = ~std::uint64_t{0}})},
      {"object count past the offset table", plain.bytes({.objectCount = 4})},
      {"top object past the count", plain.bytes({.topObject = 3})},
      {"offset table past the file", plain.bytes({.offsetTable = huge})},
      {"offset table in the header", plain.bytes({.offsetTable = 2})},
      {"offset size 0", plain.bytes({.offsetSize = 0})},
      {"offset size 9", plain.bytes({.offsetSize = 9})},
      {"reference size 0", plain.bytes({.refSize = 0})},
      {"reference past the count",
       [] {
         BinaryPlist plist = totalHolding("");
         // The file has three objects, so number 200 has no entry in the offset table.
         plist.objects[2] = plist.array({200});
         return plist.bytes();
       }()},
      {"unknown object kind", totalHolding("\x70").bytes()},
  };
  for (const auto& [name, bytes] : cases) EXPECT_TRUE(open(bytes).empty()) << name;
}

// {"velchores_total": [[...[]...]]} with `arrays` nested arrays: one container level more.
BinaryPlist nestedBinary(std::uint64_t arrays) {
  BinaryPlist plist;
  // Must be set before the first dictionary() or array(), which write their references in this
  // width. With a million arrays the object numbers pass 65535, so two bytes would be too few.
  plist.refSize = 4;
  plist.add(plist.dictionary(1, 2));
  plist.add(BinaryPlist::ascii("velchores_total"));
  // The arrays begin at object 2, and the one at level + 2 holds the next. For three arrays, 2
  // holds 3, 3 holds 4, and the empty array added last is 4. Writing level + 1 < arrays avoids the
  // wrap of arrays - 1 at zero.
  for (std::uint64_t level = 0; level + 1 < arrays; ++level) plist.add(plist.array({level + 3}));
  plist.add(plist.array({}));
  return plist;
}

std::string nestedXml(std::size_t arrays) {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">"
      "<dict><key>velchores_total</key>";
  // An opening and a closing array tag take 7 + 8 = 15 characters, so the million levels of the
  // stack test are built with little or no regrowth.
  xml.reserve(xml.size() + arrays * 15 + 30);
  for (std::size_t i = 0; i < arrays; ++i) xml += "<array>";
  // The innermost array holds an integer, which is not a container and so adds no level.
  xml += "<integer>1</integer>";
  for (std::size_t i = 0; i < arrays; ++i) xml += "</array>";
  return xml + "</dict></plist>";
}

TEST_F(PreferencesFile, nestingUpTo512LevelsOpensAndDeeperHoldsNoKeys) {
  // The top-level dictionary is the first of the levels.
  EXPECT_EQ(open(nestedBinary(511).bytes()).size(), 1u);
  // 511 arrays and the dictionary make 512 levels, the most that open; one array more makes 513.
  // The XML pair checks the same border, so the two formats must keep one limit.
  EXPECT_TRUE(open(nestedBinary(512).bytes()).empty());
  EXPECT_EQ(open(nestedXml(511)).size(), 1u);
  EXPECT_TRUE(open(nestedXml(512)).empty());
}

TEST_F(PreferencesFile, veryDeepFilesHoldNoKeysWithoutOverflowingTheStack) {
  // libplist and the binary reader recurse once per level: unguarded, these overflow the stack.
  EXPECT_TRUE(open(nestedXml(1'000'000)).empty());
  EXPECT_TRUE(open(nestedBinary(1'000'000).bytes()).empty());
}

TEST_F(PreferencesFile, sharedObjectsThatExpandBeyondReasonHoldNoKeys) {
  // Each array holds the next one twice: 60 levels stand for 2^60 objects once copied out.
  BinaryPlist plist = totalHolding("");
  // Each round turns the last placeholder into an array that names the next object twice, then
  // adds that object as a new placeholder. There is no cycle, and dictionary and arrays make just
  // 61 levels, so neither of those checks can catch it: the expanded size must be bounded too.
  for (std::uint64_t level = 0; level < 60; ++level) {
    plist.objects.back() = plist.array({level + 3, level + 3});
    plist.add("");
  }
  // Object 62, the last placeholder, ends the chain.
  plist.objects.back() = BinaryPlist::integer(1);
  EXPECT_TRUE(open(plist.bytes()).empty());
}

TEST_F(PreferencesFile, sharedObjectsWithinBoundsOpen) {
  BinaryPlist plist = totalHolding("");
  plist.refSize = 2;
  // Built again because totalHolding() wrote its references in the former width; a reader using
  // two bytes would misread them.
  plist.objects[0] = plist.dictionary(1, 2);
  // One stored text stands for 10,000 elements. Sharing is allowed in the format, so a reader may
  // not refuse an object merely because it met it before.
  plist.objects[2] = plist.array(std::vector<std::uint64_t>(10'000, 3));
  plist.add(BinaryPlist::ascii("Laundry"));
  const auto found = open(plist.bytes());
  ASSERT_EQ(found.size(), 1u);
  const auto& list = std::get<PropertyList::Array>(found.at("velchores_total").value);
  EXPECT_EQ(list.size(), 10'000u);
  EXPECT_EQ(list.back(), PropertyList{std::string("Laundry")});
}

TEST_F(PreferencesFile, somethingOtherThanAFileHoldsNoKeys) {
  // No helper has written a file yet, so the folder that would hold it may not exist.
  std::filesystem::create_directories(path().parent_path());
  ASSERT_EQ(::mkfifo(path().c_str(), 0600), 0);  // would block a plain open
  // Uses contents() and not open(), which would first write to the pipe.
  EXPECT_TRUE(contents().empty());
  // The pipe must go first: create_symlink fails if the name is taken.
  std::filesystem::remove(path());
  std::filesystem::create_symlink("/dev/zero", path());  // would never end
  EXPECT_TRUE(contents().empty());
}

TEST_F(PreferencesFile, aFileOfMoreThan64MiBHoldsNoKeys) {
  const std::string small = testsupport::plistBytes(
      {{"velchores_total", PropertyList{std::int64_t{5}}}}, PlistFormat::xml);
  // Shows that the same file opens while it is small.
  ASSERT_EQ(open(small).size(), 1u);
  // Padding after the plist end; sparse, so the test writes almost nothing.
  std::filesystem::resize_file(path(), 64 * 1024 * 1024 + 1);
  // The file is now 67,108,865 bytes, one more than 64 MiB. open() would write it anew at its
  // small size, so contents() reads it here.
  EXPECT_TRUE(contents().empty());
}

TEST_F(PreferencesFile, commentsAndCDataDoNotCountAsNesting) {
  std::string many;
  // Far more than the 512 levels allowed, so a depth count that took tags inside the comment for
  // elements would refuse this file, whose real nesting is one dictionary.
  for (int i = 0; i < 2'000; ++i) many += "<array>";
  const std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- " + many +
      " -->\n<plist version=\"1.0\"><dict><key>velchores_total</key><integer>5</integer></dict>"
      "</plist>";
  EXPECT_EQ(open(xml).size(), 1u);
}

}  // namespace
