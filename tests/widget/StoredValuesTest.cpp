// One stored value gives one entry, whatever the format of the preferences file: each row holds
// the same values as XML and as binary, written by hand as an app's developer might, and the
// entry expected from both.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Provider.h"
#include "SnapshotContainer.h"

namespace {

using namespace std::literals;
using testsupport::BinaryPlist;
using G = VelchoresWidgetGroup;

constexpr auto kMax = INT64_MAX;
constexpr auto kMin = INT64_MIN;
constexpr std::int64_t today = widgettest::berlinDayStartMs;

// One entry of the file, in both forms.
struct Stored {
  // A view, not a copy: the name it refers to has to outlive the row.
  std::string_view key;
  std::string xml;     // the value's element
  std::string binary;  // the value's object
};

// The digits go into the XML exactly as given, so a row can test "010" or "+7". The value is what
// the binary form holds; nothing here checks that the two agree, so each row has to pass the same
// number twice.
Stored integer(std::string_view key, const std::string& xmlDigits, std::int64_t value) {
  return {key, "<integer>" + xmlDigits + "</integer>", BinaryPlist::integer64(value)};
}
// For numbers beyond 64 bits: the value is high x 2^64 + low, with the sign carried by high. For
// example, high -1 and low 0x7FFF'FFFF'FFFF'FFFF make -2^64 + 2^63 - 1, which is
// -9223372036854775809, one below the 64-bit minimum.
Stored wideInteger(std::string_view key, const std::string& xmlDigits, std::int64_t high,
                   std::uint64_t low) {
  return {key, "<integer>" + xmlDigits + "</integer>", BinaryPlist::integer128(high, low)};
}
Stored real(std::string_view key, const std::string& xmlDigits, double value) {
  return {key, "<real>" + xmlDigits + "</real>", BinaryPlist::real(value)};
}
// A tasks text: its XML form as written between the tags, and its UTF-16 code units.
Stored tasks(const std::string& xml, std::u16string_view units) {
  // The XML is not escaped, which lets a row pass a character reference such as &#xD800; for a
  // unit that UTF-8 cannot hold.
  return {G::tasksJsonKey, "<string>" + xml + "</string>", BinaryPlist::utf16(units)};
}
// One text serves both forms and is not escaped, so it must be ASCII and free of "<" and "&".
Stored asciiTasks(const std::string& text) {
  return {G::tasksJsonKey, "<string>" + text + "</string>", BinaryPlist::ascii(text)};
}

// The defaults are the entry that the base values alone give, so a row names only what differs,
// and {} expects a total of 3, a fresh day and no tasks.
struct Expected {
  std::int64_t total = 3, todo = 0, done = 0;
  bool fresh = true;
  std::vector<VelchoreItem> tasks;
};

struct Row {
  const char* name;
  std::vector<Stored> stored;  // after a total of 3 and today's start, unless the row has its own
  Expected entry;
};

// A base value is left out when the row stores that key itself, so a duplicate in the file is one
// the row asked for. The row that writes the total as 8 and then 99 gets those two totals and the
// base day start, in that order.
std::vector<Stored> withBase(const std::vector<Stored>& stored) {
  std::vector<Stored> all;
  const auto has = [&](std::string_view key) {
    return std::ranges::any_of(stored, [&](const Stored& entry) { return entry.key == key; });
  };
  if (!has(G::totalKey)) all.push_back(integer(G::totalKey, "3", 3));
  if (!has(G::dayStartKey)) all.push_back(integer(G::dayStartKey, std::to_string(today), today));
  all.insert(all.end(), stored.begin(), stored.end());
  return all;
}

// Entries are written one after the other as they come, so a key given twice appears twice in the
// file.
std::string xmlFile(const std::vector<Stored>& stored) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
  for (const Stored& entry : stored) {
    xml += "\t<key>" + std::string(entry.key) + "</key>" + entry.xml + "\n";
  }
  return xml + "</dict>\n</plist>\n";
}

std::string binaryFile(const std::vector<Stored>& stored) {
  // A list of pairs rather than a map: a map would drop the repeated keys and the order that some
  // rows are about.
  std::vector<std::pair<std::string, std::string>> entries;
  for (const Stored& entry : stored) entries.emplace_back(entry.key, entry.binary);
  return BinaryPlist::dictionaryOf(entries).bytes();
}

// [{"title":"A<middle>B","done":false}] as XML text and as UTF-16.
Stored titled(const std::string& xmlMiddle, std::u16string_view middle) {
  return tasks(R"([{"title":"A)" + xmlMiddle + R"(B","done":false}])",
               u"[{\"title\":\"A" + std::u16string(middle) + u"B\",\"done\":false}]");
}

const std::string oneTask = R"([{"title":"Mop","done":false}])";

// Each row is written to disk in both formats and loaded through Provider::loadEntry(), so reading
// the file and converting its values are tested together. A new row needs both forms of its value
// and one expected entry.
TEST(StoredValues, readTheSameFromXmlAndBinaryFiles) {
  // The expected values follow a few rules. Numbers beyond 64 bits are clamped, then a negative
  // total or done count becomes 0, while a negative to-do count is kept. Reals lose their fraction
  // toward zero, so -1.5 gives -1. A day start counts as fresh only when it equals today's
  // exactly. A tasks text with more after U+0000 gives no tasks; stopping at the U+0000 would have
  // found "Mop".
  const Row rows[] = {
      {"leading zeros are decimal",
       {integer(G::totalKey, "010", 10), integer(G::todoKey, "08", 8),
        integer(G::doneKey, "0000", 0)},
       {.total = 10, .todo = 8}},
      {"a day start with a leading zero",
       {integer(G::dayStartKey, "0" + std::to_string(today), today)},
       {}},
      {"a leading plus",
       {integer(G::totalKey, "+7", 7), integer(G::todoKey, "+08", 8)},
       {.total = 7, .todo = 8}},
      {"the 64-bit limits",
       {integer(G::totalKey, "9223372036854775807", kMax),
        integer(G::todoKey, "-9223372036854775808", kMin),
        integer(G::doneKey, "-9223372036854775808", kMin)},
       {.total = kMax, .todo = kMin}},
      {"one past the limits is clamped",
       {wideInteger(G::totalKey, "9223372036854775808", 0, 0x8000'0000'0000'0000),
        wideInteger(G::todoKey, "-9223372036854775809", -1, 0x7FFF'FFFF'FFFF'FFFF),
        wideInteger(G::doneKey, "-9223372036854775809", -1, 0x7FFF'FFFF'FFFF'FFFF)},
       {.total = kMax, .todo = kMin}},
      {"far below the range stays negative",
       {wideInteger(G::totalKey, "-99999999999999999999", -6, 0x9438'A1D2'9CF0'0001),
        wideInteger(G::todoKey, "-99999999999999999999", -6, 0x9438'A1D2'9CF0'0001)},
       {.total = 0, .todo = kMin}},
      {"a done count one below the range is raised to 0",
       {integer(G::todoKey, "2", 2),
        wideInteger(G::doneKey, "-9223372036854775809", -1, 0x7FFF'FFFF'FFFF'FFFF)},
       {.todo = 2}},
      {"a day start one past the range",
       {wideInteger(G::dayStartKey, "9223372036854775808", 0, 0x8000'0000'0000'0000)},
       {.fresh = false}},
      {"2^64 plus today's start is not today's start",
       {wideInteger(G::dayStartKey, "18446745872381151616", 1, today)},
       {.fresh = false}},
      {"16-byte integers that fit 64 bits convert",
       {{G::dayStartKey, "<integer>" + std::to_string(today) + "</integer>",
         BinaryPlist::integer128(0, today)},
        {G::totalKey, "<integer>-5</integer>", BinaryPlist::integer128(-1, std::uint64_t(-5))},
        {G::todoKey, "<integer>-5</integer>", BinaryPlist::integer128(-1, std::uint64_t(-5))}},
       {.total = 0, .todo = -5}},
      {"a whole real day start is fresh", {real(G::dayStartKey, std::to_string(today), today)}, {}},
      {"a day start with a fraction is not",
       {real(G::dayStartKey, std::to_string(today) + ".5", today + 0.5)},
       {.fresh = false}},
      {"real counters are truncated",
       {real(G::totalKey, "2.9", 2.9), real(G::todoKey, "-1.5", -1.5)},
       {.total = 2, .todo = -1}},
      {"a text in ASCII is read whole", {asciiTasks(oneTask)}, {.tasks = {{"Mop", false}}}},
      {"an ASCII text with U+0000 and more after it is read whole",
       {asciiTasks(oneTask + std::string(1, '\0') + "junk")},
       {}},
      {"a UTF-16 text with U+0000 and more after it is read whole",
       {tasks(oneTask + std::string(1, '\0') + "junk",
              u"[{\"title\":\"Mop\",\"done\":false}]\0junk"sv)},
       {}},
      {"a surrogate pair is one character",
       {titled("\xF0\x9F\x98\x80", u"\U0001F600")},
       {.tasks = {{"A\xF0\x9F\x98\x80"
                   "B",
                   false}}}},
      {"a lone high surrogate leaves the text without UTF-8", {titled("&#xD800;", u"\xD800")}, {}},
      {"a lone low surrogate too", {titled("&#xDC00;", u"\xDC00")}, {}},
      {"a low surrogate before a high one too", {titled("&#xDC00;&#xD800;", u"\xDC00\xD800")}, {}},
      {"a key written twice keeps its last value",
       {integer(G::totalKey, "8", 8), integer(G::totalKey, "99", 99)},
       {.total = 99}},
      {"also when the last value does not convert",
       {integer(G::dayStartKey, std::to_string(today), today),
        {G::dayStartKey, "<string>" + std::to_string(today) + "</string>",
         BinaryPlist::ascii(std::to_string(today))}},
       {.fresh = false}},
  };
  for (const Row& row : rows) {
    const std::vector<Stored> stored = withBase(row.stored);
    // Both files come from the same list, so a difference between the two results lies in how a
    // format is read.
    for (const auto& [format, bytes] :
         {std::pair{"XML", xmlFile(stored)}, std::pair{"binary", binaryFile(stored)}}) {
      // The assertions below are shared by all rows, so without this a failure would not tell
      // which row or format it came from.
      SCOPED_TRACE(std::string(row.name) + " (" + format + ")");
      // A new container for each file keeps the previous format's bytes out of reach. Its default
      // clock and zone are what make the day start in today count as fresh.
      widgettest::SnapshotContainer container;
      container.writeBytes(bytes);
      const VelchoresEntry entry = Provider::loadEntry();
      // Holds for every row: a value that is clamped or does not convert still leaves an entry
      // with data.
      EXPECT_TRUE(entry.hasData);
      EXPECT_EQ(entry.total, row.entry.total);
      EXPECT_EQ(entry.todo, row.entry.todo);
      EXPECT_EQ(entry.done, row.entry.done);
      EXPECT_EQ(entry.isFresh, row.entry.fresh);
      EXPECT_EQ(entry.tasks, row.entry.tasks);
    }
  }
}

}  // namespace
