// Preferences files made to cost as much as their size allows: each must read (or read as no
// data) at once, and within a bound of heap memory.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/UserDefaults.h"
#include "support/HeapPeak.h"
#include "support/HostilePreferences.h"
#include "support/PreferencesFile.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryDirectory.h"

namespace {

using foundation::PropertyList;
using foundation::UserDefaults;

constexpr const char* kSuite = "group.velchores.test";
constexpr std::size_t kMiB = 1024 * 1024;

std::string repeated(const std::string& piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

struct HostileFile {
  const char* name;
  std::string bytes;
  bool read;              // the file reads as a snapshot; else as no data
  std::size_t heapBound;  // the most heap that reading it may take
};

class HostilePreferences : public testing::Test {
 protected:
  struct Reading {
    std::optional<UserDefaults> defaults;
    std::optional<std::size_t> peakHeap;
  };

  Reading read(const std::string& bytes) {
    testsupport::writePreferencesBytes(container_.path(), kSuite, bytes);
    Reading reading;
    reading.peakHeap = testsupport::peakHeapDuring(
        [&] { reading.defaults = UserDefaults::withSuiteName(kSuite); });
    return reading;
  }

  testsupport::TemporaryDirectory container_;
  testsupport::ScopedEnvironment place_{"PALLOWYN_GROUP_CONTAINER", container_.path().string()};
};

TEST_F(HostilePreferences, eachFileReadsAsItsOutcomeWithinItsHeapBound) {
  const std::string binaryArray = testsupport::binaryArrayOfOneObject(200'000);
  const std::string xmlKeys = testsupport::xmlDictionaryOfKeys(200'000);
  const std::string xmlElements = testsupport::xmlArrayOfEmptyElements(2'000'000);
  const std::string claimed = testsupport::binaryClaimingObjects(10'000'000);
  // A file that is refused holds nothing but its own bytes while it is checked.
  const auto refused = [](const std::string& bytes) { return bytes.size() + kMiB; };
  const HostileFile files[] = {
      // Each of the 200,000 references becomes a value of its own: a few hundred bytes each.
      {"binary array of 200,000 references to one object", binaryArray, true, 48 * kMiB},
      {"XML dictionary of 200,000 keys", xmlKeys, false, refused(xmlKeys)},
      {"XML file of 2,000,000 empty elements", xmlElements, false, refused(xmlElements)},
      {"trailer claiming 10^7 objects over 3 real ones", claimed, false, refused(claimed)},
      {"XML dictionary of 5,000 colliding keys", testsupport::xmlDictionaryOfCollidingKeys(5'000),
       false, 2 * kMiB},
      {"XML text of 200,000 entity references", testsupport::xmlTextOfEntityReferences(200'000),
       false, 2 * kMiB},
      // A shared text is read for each reference: 100 MB from a file of 100 KB.
      {"binary array of 1,000 references to a text of 100 KB",
       testsupport::binaryArrayOfOneObject(1'000, std::string(100'000, 'x')), false, 2 * kMiB},
      // Within the limits: read in full.
      {"binary array of 100 references to a text of 100 KB",
       testsupport::binaryArrayOfOneObject(100, std::string(100'000, 'x')), true, 32 * kMiB},
      {"XML file of 100,000 empty elements", testsupport::xmlArrayOfEmptyElements(100'000), true,
       32 * kMiB},
      {"XML dictionary of 2,000 colliding keys", testsupport::xmlDictionaryOfCollidingKeys(2'000),
       true, 4 * kMiB},
      {"XML dictionary of 3,000 keys", testsupport::xmlDictionaryOfKeys(3'000), true, 4 * kMiB},
  };
  for (const HostileFile& file : files) {
    SCOPED_TRACE(file.name);
    const Reading reading = read(file.bytes);
    ASSERT_TRUE(reading.defaults) << "a hostile file must not refuse the suite";
    const auto total = reading.defaults->object("velchores_total");
    if (file.read) {
      EXPECT_EQ(total, PropertyList{std::int64_t{5}});
    } else {
      EXPECT_EQ(total, std::nullopt);
    }
    if (reading.peakHeap) {
      EXPECT_LT(*reading.peakHeap, file.heapBound) << "file of " << file.bytes.size() << " bytes";
    }
  }
  if (!read("").peakHeap) GTEST_SKIP() << "this allocator keeps no count; heap bounds unchecked";
}

TEST_F(HostilePreferences, everyReferenceToASharedObjectIsItsValue) {
  const Reading reading = read(testsupport::binaryArrayOfOneObject(200'000));
  ASSERT_TRUE(reading.defaults);
  const auto list = reading.defaults->object("list");
  ASSERT_TRUE(list);
  const auto& elements = std::get<PropertyList::Array>(list->value);
  ASSERT_EQ(elements.size(), 200'000u);
  EXPECT_EQ(elements.front(), PropertyList{std::string("Laundry")});
  EXPECT_EQ(elements.back(), PropertyList{std::string("Laundry")});
}

TEST_F(HostilePreferences, entityReferencesWithinTheirBoundAreDecoded) {
  // A long text with a few references, as a task list with an ampersand in some titles is.
  const std::string filler(100'000, 'a');
  const std::string text = repeated(filler + "&amp;&lt;&#x263A;", 100);
  const Reading reading = read(testsupport::xmlTextOf(text));
  ASSERT_TRUE(reading.defaults);
  EXPECT_EQ(reading.defaults->string("list"), repeated(filler + "&<\u263A", 100));
}

}  // namespace
